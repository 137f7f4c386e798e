// Shakes of lab objects and the camera: lift and length from strength and distance, the bounce
// back to rest, landings out of reach, the gate, and the camera's jitter time.
#include "games/elements_lab/audio_and_effects/BlobShake.h"

#include "games/elements_lab/audio_and_effects/BlobCameraShake.h"
#include "games/elements_lab/audio_and_effects/tests/EffectTestCreature.h"

#include "engine/core/Random.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Zintra {
namespace {

using Shakes = engine::testing::EngineFixture;

// The place is set before the shaker is added, so the only height it can take for rest is y.
engine::Ref<BlobShake> Jar(float y) {
    auto jar = engine::GameObject::Create("Jar");
    jar->transform()->SetPosition({0.0f, y, 0.0f});
    return jar->AddComponent<BlobShake>();
}

// The effect of a landing falls off in a line to nothing at 35 units: at 17.5 the factor is 1 -
// 17.5 / 35 = 0.5, which halves 0.75 to 0.375 and 0.2 to 0.1. The lift follows the upright part of
// the normal whatever its sign; the length does not depend on the normal.
TEST_F(Shakes, ALandingLiftsByThreeQuartersOfRAtTheJarAndHalfThatAtSeventeenAndAHalfUnits) {
    testing::EffectTestCreature creature;
    creature.Install();
    const struct {
        const char* what;
        float distance;
        engine::Vector2 normal;
        float lift;     // times r
        float duration; // times r
    } cases[] = {{"at the jar", 0.0f, {0, 1}, 0.75f, 0.2f},
                 {"17.5 units away", 17.5f, {0, -1}, 0.375f, 0.1f},
                 {"sideways: full length, no lift", 0.0f, {1, 0}, 0.0f, 0.2f}};
    for (const auto& c : cases) {
        auto jar = Jar(2.0f);
        // Seeding, drawing r and seeding again makes the shaker draw the same r. This holds only
        // while it draws once, from the same range and before any other draw, and uses that r for
        // both lift and length.
        engine::Random::InitState(11);
        const float r = engine::Random::Range(0.8f, 1.2f);
        engine::Random::InitState(11);
        creature.Land(1.0f, c.normal, {c.distance, 2.0f, 0.0f});
        EXPECT_NEAR(jar->StartHeight() - 2.0f, c.lift * r, 1e-5f) << c.what;
        EXPECT_NEAR(jar->Duration(), c.duration * r, 1e-5f) << c.what;
        EXPECT_TRUE(jar->IsShaking()) << c.what;
        const float duration = jar->Duration();
        creature.Land(2.0f, c.normal, {c.distance, 2.0f, 0.0f});
        // The second landing is twice as strong, so a restart or an added shake would show in the
        // length.
        EXPECT_EQ(jar->Duration(), duration) << c.what << ": a landing while it shakes changes nothing";
        Frames(1);
        if (c.lift > 0) {
            EXPECT_GT(jar->transform()->position().y, 2.0f) << c.what;
        }
        // Together with the frame before, 21 frames or 0.35 s; the longest shake here is 0.2 * 1.2
        // = 0.24 s.
        Frames(20);
        EXPECT_FALSE(jar->IsShaking()) << c.what;
        // An exact comparison: the end must put the jar on its rest height itself and not on the
        // last eased value, or small errors would add up over many shakes.
        EXPECT_EQ(jar->transform()->position().y, 2.0f) << c.what << ": back at rest";
        // Without this the old jar would also answer the next round's landing and draw from the
        // seeded numbers.
        engine::Object::Destroy(jar->gameObject());
        Frames(1);
    }
}

TEST_F(Shakes, LandingsOutOfReachStartNothingAndLeaveTheJarShakeable) {
    testing::EffectTestCreature creature;
    creature.Install();
    auto jar = Jar(0.0f);
    // 35 is the edge, where the factor is just 0, and 50 lies past it, where it would be negative.
    for (float far : {35.0f, 50.0f}) {
        creature.Land(3.0f, {0, 1}, {far, 0.0f, 0.0f});
        EXPECT_FALSE(jar->IsShaking()) << far;
    }
    creature.Land(1.0f, {0, 1}, {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(jar->IsShaking()) << "a near landing after far ones still shakes it (rest height 0 too)";
}

TEST_F(Shakes, DontShakeForGatesLandingsButNotGenericShakes) {
    testing::EffectTestCreature creature;
    creature.Install();
    auto jar = Jar(1.0f);
    // The gate closes canShake for two seconds. It holds back landings only; GenericShake goes
    // past it.
    jar->DontShakeFor(2.0f);
    creature.Land(1.0f, {0, 1}, {0, 1, 0});
    EXPECT_FALSE(jar->IsShaking());
    jar->GenericShake();
    EXPECT_TRUE(jar->IsShaking());
    // r is not known here, so it is cancelled out: lift over length is 0.15 / 0.04 = 3.75 for
    // whatever r was drawn.
    EXPECT_NEAR(jar->StartHeight() - 1.0f, 0.15f / 0.04f * jar->Duration(), 1e-5f) << "lift 0.15 r over 0.04 r s";
    // 126 frames, a little over the two seconds, so the gate has opened again by itself.
    Frames(2.1 * 60);
    EXPECT_TRUE(jar->canShake);
    creature.Land(1.0f, {0, 1}, {0, 1, 0});
    EXPECT_TRUE(jar->IsShaking());
}

TEST_F(Shakes, TheCameraJittersAlongTheLandingForStrengthTimesItsLifeTime) {
    testing::EffectTestCreature creature;
    creature.Install();
    auto camera = engine::GameObject::Create("Camera")->AddComponent<BlobCameraShake>();
    creature.Land(2.0f, {1, 0}, {0, 0, 0});
    // Strength 2 times a life time of 0.2 s, which is 24 frames.
    EXPECT_FLOAT_EQ(camera->LifeLeft(), 0.4f);
    Frames(1);
    EXPECT_EQ(camera->transform()->position().y, 0.0f) << "only along the impact line";
    // 23 frames in all, so about one frame of the 0.4 s is left; the two frames after that pass
    // the end with one to spare for rounding.
    Frames(22);
    EXPECT_GT(camera->LifeLeft(), 0.0f);
    Frames(2);
    EXPECT_LE(camera->LifeLeft(), 0.0f);
}

} // namespace
} // namespace Zintra
