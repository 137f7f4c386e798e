// The water tank's rules that need no scene: the level's seeping and draining, the buoyancy's force
// factor (a body without mass gets 1), the righting blend, the hose's pull resistance below 12, the
// plant's wetting and drying and its one wet nurture a visit, where a plant floats, and the shared
// water values at rest.
#include "games/plant_lab/stations/WaterTank.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"

#include "engine/render/ShaderGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Gruvio {
namespace {

// Seconds of frames of dt until the level reaches 0 (or -1 after maxSeconds).
float SecondsToEmpty(float level, bool open, float dt, float maxSeconds) {
    for (int i = 1; i * dt <= maxSeconds + dt; ++i) {
        level = WaterTank::LevelAfter(level, dt, open, 10.0f);
        if (level <= 0.0f) return static_cast<float>(i) * dt;
    }
    return -1.0f;
}

TEST(WaterTankLevel, AFullTankEmptiesIn20SecondsClosedAndHalfASecondOpen) {
    const float dt = 1.0f / 60.0f;
    struct Case {
        bool open;
        float want;
    } cases[] = {{false, 20.0f}, {true, 0.5f}};
    for (const auto& c : cases) EXPECT_NEAR(SecondsToEmpty(1.0f, c.open, dt, 30.0f), c.want, dt + 1e-3f) << c.open;
    // An empty tank stays empty; bad numbers fall back to empty rather than spreading.
    EXPECT_EQ(WaterTank::LevelAfter(0.0f, dt, true, 10.0f), 0.0f);
    EXPECT_EQ(WaterTank::LevelAfter(std::numeric_limits<float>::quiet_NaN(), dt, false, 10.0f), 0.0f);
    EXPECT_EQ(WaterTank::LevelAfter(0.7f, dt, false, 0.0f), 0.0f) << "no time to empty: empty at once";
}

TEST(WaterTankBuoyancy, TheForceFactorIsTheDiagonalsOverTheMassAndOneWithoutMass) {
    const engine::Vector3 e1{0.0f, 0.0f, 2.0f}, e2{0.0f, 0.0f, -2.0f};
    struct Case {
        engine::Vector3 a, b;
        float mass, want;
    } cases[] = {
        {e1, e2, 2.0f, 2.0f},
        {e1, e2, 0.0f, 1.0f},  // a body without mass
        {e1, e2, -3.0f, 1.0f}, //
        {e1, e2, std::numeric_limits<float>::quiet_NaN(), 1.0f},
        // a long diagonal loses its height; a short one keeps it
        {{1.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 1.0f, 1.0f},
        {{0.5f, 0.5f, 0.0f}, {0.0f, 0.0f, 1.0f}, 1.0f, std::sqrt(0.5f)},
    };
    for (const auto& c : cases) EXPECT_NEAR(WaterSimmulator::ForceFactor(c.a, c.b, c.mass), c.want, 1e-5f) << c.mass;
}

TEST(WaterTankBuoyancy, AnUpsideDownBodyRightsItselfInHalfASecondWithASmoothStartAndEnd) {
    const float cases[][2] = {{0.0f, 0.0f}, {0.125f, 0.15625f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {0.9f, 1.0f}};
    for (const auto& c : cases) EXPECT_NEAR(WaterSimmulator::RightingBlend(c[0]), c[1], 1e-5f) << c[0];
}

TEST(WaterTankHose, BelowTwelveTheNozzleMeetsAGrowingPull) {
    const auto curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
    struct Case {
        float y, want;
    } cases[] = {
        {14.0f, 14.0f},
        {12.0f, 12.0f},
        // 12 - 3 x curve((12 - y) / 3)
        {10.5f, 12.0f - 3.0f * 0.25f},
        {9.0f, 12.0f - 3.0f * 0.5f},
        {0.0f, 12.0f - 3.0f * 0.5f}, // past the curve's end: its last value
    };
    for (const auto& c : cases) EXPECT_NEAR(WaterTankHose::DampedPullY(c.y, curve), c.want, 1e-5f) << c.y;
    EXPECT_EQ(WaterTankHose::DampedPullY(std::numeric_limits<float>::quiet_NaN(), curve), 12.0f);
}

TEST(WaterTankPlant, ItWetsUnderRisenWaterOrTheStreamAndDriesAtATenthPerSecond) {
    const float dt = 0.05f;
    WaterInfo risen;
    risen.surfaceY = 5.0f;
    risen.plantY = 0.0f;
    risen.plantTopY = 3.0f;
    risen.aboveStartingLevel = true;
    WaterInfo atStart = risen;
    atStart.aboveStartingLevel = false;
    WaterInfo stream = atStart;
    stream.surfaceY = -1.0f;
    stream.streamHitsPlant = true;
    WaterInfo dry = atStart;
    dry.surfaceY = -1.0f;
    struct Case {
        const char* what;
        WaterInfo water;
        float seconds, want;
    } cases[] = {
        {"water above the start", risen, 0.5f, 0.5f},
        {"the tank at its starting level", atStart, 0.5f, 0.0f},
        {"the stream", stream, 1.0f, 1.0f},
        {"out of the water", dry, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NurtureEffects::Reset();
        CharacterWaterTankController plant;
        for (int i = 0; i < static_cast<int>(std::lround(c.seconds / dt)); ++i) plant.StepWetness(dt, c.water, 0.0f);
        EXPECT_NEAR(plant.wetFactor, c.want, 1e-4f);
    }
    // Wet through, then out: 0.1 a second down to 0, and it stays there.
    CharacterWaterTankController plant;
    for (int i = 0; i < 21; ++i) plant.StepWetness(dt, risen, 0.0f);
    ASSERT_FLOAT_EQ(plant.wetFactor, 1.0f);
    for (int i = 0; i < 40; ++i) plant.StepWetness(dt, dry, 0.0f);
    EXPECT_NEAR(plant.wetFactor, 0.8f, 1e-4f);
    for (int i = 0; i < 400; ++i) plant.StepWetness(dt, dry, 0.0f);
    EXPECT_EQ(plant.wetFactor, 0.0f);
    NurtureEffects::Reset();
}

TEST(WaterTankPlant, TheFirstFullWettingOfAVisitGivesWetOnce) {
    NurtureEffects::Reset();
    WaterInfo risen;
    risen.surfaceY = 5.0f;
    risen.aboveStartingLevel = true;
    WaterInfo dry = risen;
    dry.surfaceY = -1.0f;
    CharacterWaterTankController plant;
    for (int i = 0; i < 19; ++i) plant.StepWetness(0.05f, risen, 0.0f);
    EXPECT_FALSE(plant.gaveWet()) << "not yet fully wet";
    EXPECT_NE(NurtureEffects::SavedType, NurtureEffectType::Wet);
    plant.StepWetness(0.06f, risen, 1.0f);
    EXPECT_TRUE(plant.gaveWet());
    EXPECT_EQ(NurtureEffects::SavedType, NurtureEffectType::Wet);
    // Dried and wet again in the same visit: no second time (the lab's own record is left alone).
    NurtureEffects::SavedType = NurtureEffectType::None;
    for (int i = 0; i < 100; ++i) plant.StepWetness(0.05f, dry, 2.0f);
    for (int i = 0; i < 40; ++i) plant.StepWetness(0.05f, risen, 8.0f);
    EXPECT_FLOAT_EQ(plant.wetFactor, 1.0f);
    EXPECT_EQ(NurtureEffects::SavedType, NurtureEffectType::None);
    NurtureEffects::Reset();
}

TEST(WaterTankPlant, AlgaeFloatHighMossAtItsBaseOthersAtTheirLegs) {
    struct Case {
        PlantGroupID group;
        float legs, height, want;
    } cases[] = {{PlantGroupID::Algae, 0.2f, 2.0f, 0.8f},
                 {PlantGroupID::Moss, 0.5f, 2.0f, 0.0f},
                 {PlantGroupID::Flower, 0.5f, 2.0f, 0.25f},
                 {PlantGroupID::Tree, 3.0f, 2.0f, 1.0f},
                 {PlantGroupID::Fern, 0.5f, 0.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(WaterTankLocomotion::FloatingPoint(static_cast<int>(c.group), c.legs, c.height), c.want)
            << static_cast<int>(c.group);
}

TEST(WaterTankObjects, TheDragSpringWeakensWithTheBodysMass) {
    const float cases[][2] = {{0.0f, 5.0f}, {2.5f, 2.5f}, {5.0f, 0.0f}, {9.0f, 0.0f}, {-1.0f, 5.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(WaterTankObjectManipulator::SpringStrength(c[0]), c[1]) << c[0];
}

TEST(WaterTankShader, TheSharedWaterValuesRestAtZeroWithSpeed100) {
    engine::ShaderGlobals::SetFloat("_waterPushZ", -0.2f);
    engine::ShaderGlobals::SetFloat("_waveStrength", 0.5f);
    engine::ShaderGlobals::SetFloat("_waveSpeed", 3.0f);
    WaterTank::ResetWaterPushZ();
    EXPECT_EQ(engine::ShaderGlobals::GetFloat("_waterPushZ"), 0.0f);
    EXPECT_EQ(engine::ShaderGlobals::GetFloat("_waveStrength"), 0.0f);
    EXPECT_EQ(engine::ShaderGlobals::GetFloat("_waveFreq"), 0.0f);
    EXPECT_EQ(engine::ShaderGlobals::GetFloat("_waveSpeed"), 100.0f);
    EXPECT_EQ(engine::ShaderGlobals::GetFloat("_waterRotationPivot"), 0.0f);
}

} // namespace
} // namespace Gruvio
