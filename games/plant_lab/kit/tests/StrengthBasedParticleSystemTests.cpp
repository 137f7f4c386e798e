// The strength-based effects on real particle systems: a burst's size from the authored rate or
// first burst and the strength curve, rounded half to even; start values scaled from the authored
// ones without drift; distance-paced emission; the holder built once, parked and woken; colour
// pairs that need two colours.
#include "games/plant_lab/kit/StrengthBasedParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Gruvio {
namespace {

using engine::AnimationCurve;
using engine::ParticleSystem;
using engine::Ref;
using engine::Vector3;

using PlantLabStrengthParticles = engine::testing::EngineFixture;

// A particle template as the hubs keep them: inactive, not playing on wake, with the given
// authored emission.
Ref<ParticleSystem> MakeTemplate(float rateOverTime, int burstMin, int burstMax, float rateOverDistance = 0.0f) {
    auto go = engine::GameObject::Create("template");
    auto system = go->AddComponent<ParticleSystem>();
    system->main().playOnAwake = false;
    system->main().loop = false;
    // The tests in this file step no frames, and ten seconds of life keeps what they emit alive
    // while it is counted.
    system->main().startLifetime = 10.0f;
    // High enough that the cap does not cut a count: the largest burst expected below is 4.
    system->main().maxParticles = 10000;
    system->emission().rateOverTime = rateOverTime;
    system->emission().rateOverDistance = rateOverDistance;
    // With both counts 0 the burst list stays empty, so the effect has just the rate to size its
    // burst from. A template with rate 0 and counts 3 and 6 has just the burst.
    if (burstMin > 0 || burstMax > 0) {
        engine::ParticleBurst burst;
        burst.count = burstMin;
        burst.maxCount = burstMax;
        system->emission().bursts.push_back(burst);
    }
    // The template itself is put to sleep; what plays is the instance that the effect builds from
    // it.
    go->SetActive(false);
    return system;
}

// The strength curves are left as constructed, without keys, which leaves the authored values as
// they are. A test sets the curves it needs before the first Setup, Play or Emit.
StrengthBasedParticleSystem MakeEffect(const Ref<ParticleSystem>& prefab) {
    StrengthBasedParticleSystem effect;
    ParticleSystemConfiguration configuration;
    configuration.particleSystemPrefab = prefab;
    effect.particleConfigurations.push_back(configuration);
    return effect;
}

// Sums living particles over the effect's systems, so calls on the same effect add up. Tests that
// expect an exact burst therefore use a fresh effect each time.
int Living(const StrengthBasedParticleSystem& effect) {
    int count = 0;
    for (const auto& wrapper : effect.particleSystems()) count += wrapper->particleSystem->particleCount();
    return count;
}

TEST_F(PlantLabStrengthParticles, ABurstIsTheAuthoredRateOrFirstBurstTimesTheStrengthRoundedHalfToEven) {
    struct Case {
        const char* name;
        float rate;
        int burstMin, burstMax;
        bool rateCurve; // strength 0 -> 0, 1 -> 1, linear
        float strength;
        int expected;
    };
    // The halves tell the rounding rules apart: 2.5 gives 2 where rounding up would give 3, and
    // 3.5 gives 4 where truncation would give 3. The burst of 3 to 6 fits its midpoint, 4.5, which
    // goes to the even 4. With the curve, strength 0.5 makes 5 * 0.5 = 2.5, again 2.
    const Case cases[] = {
        {"2.5 rounds down to the even 2", 2.5f, 0, 0, false, 1.0f, 2},
        {"3.5 rounds up to the even 4", 3.5f, 0, 0, false, 1.0f, 4},
        {"no keys: the authored size at any strength", 3.0f, 0, 0, false, 0.2f, 3},
        {"rate 0 with a first burst of 3 to 6 bursts 4", 0.0f, 3, 6, false, 1.0f, 4},
        {"the curve halves 5 to 2.5, which gives 2", 5.0f, 0, 0, true, 0.5f, 2},
        {"strength 0 on the curve: nothing", 5.0f, 0, 0, true, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto effect = MakeEffect(MakeTemplate(c.rate, c.burstMin, c.burstMax));
        // Without this curve strength has no say in the size: rate 3 at strength 0.2 still bursts
        // 3, not 0.6 rounded to 1.
        if (c.rateCurve) effect.strengthToRateModifier = AnimationCurve::Linear(0, 0, 1, 1);
        // No Setup comes first: Play builds the holder and its systems itself when they are not
        // there yet.
        effect.Play(Vector3(1, 2, 3), engine::Quaternion(1, 0, 0, 0), c.strength);
        EXPECT_EQ(Living(effect), c.expected);
        EXPECT_EQ(effect.transform()->position(), Vector3(1, 2, 3));
    }
}

// Each Play has to scale from the values the template was authored with, not from what the last
// Play left in the system. Three equal rounds would show the difference: speed 2 tripled is 6 each
// time, while scaling the current value would give 6, 18 and 54.
TEST_F(PlantLabStrengthParticles, StartValuesScaleFromTheAuthoredOnesWithoutDrift) {
    auto prefab = MakeTemplate(1.0f, 0, 0);
    prefab->main().startSpeed = 2.0f;
    prefab->main().startSize = engine::MinMaxCurve(0.5f, 1.5f);
    prefab->shape().enabled = true;
    prefab->shape().radius = 0.4f;
    auto effect = MakeEffect(prefab);
    // At strength 1 the curves give the factors 3, 2 and 0.5: speed 2 becomes 6, the size range
    // 0.5 to 1.5 becomes 1 to 3, and radius 0.4 becomes 0.2. Both ends of the size range are
    // scaled.
    effect.strengthToSpeedModifier = AnimationCurve::Linear(0, 1, 1, 3);
    effect.strengthToSizeModifier = AnimationCurve::Linear(0, 1, 1, 2);
    effect.strengthToShapeSizeModifier = AnimationCurve::Linear(0, 0, 1, 0.5f);
    effect.Setup("dust", false);
    // Taken after Setup, because the list has no system before it. The reference holds through the
    // later plays, since they reuse the same system.
    auto& system = *effect.particleSystems().front()->particleSystem;
    for (int round = 0; round < 3; ++round) {
        effect.Play(1.0f);
        EXPECT_FLOAT_EQ(system.main().startSpeed.constant(), 6.0f) << "round " << round;
        EXPECT_FLOAT_EQ(system.main().startSize.constantMin, 1.0f);
        EXPECT_FLOAT_EQ(system.main().startSize.constantMax, 3.0f);
        EXPECT_FLOAT_EQ(system.shape().radius, 0.2f);
    }
    // Strength 0 reads the left ends of the curves: factor 1 brings the speed back to the authored
    // 2, and factor 0 shrinks the radius to nothing.
    effect.Play(0.0f);
    EXPECT_FLOAT_EQ(system.main().startSpeed.constant(), 2.0f);
    EXPECT_FLOAT_EQ(system.shape().radius, 0.0f);
}

TEST_F(PlantLabStrengthParticles, ADistancePacedEffectEmitsOnceItsSystemMovedMoreThanOneOverTheRate) {
    // Rate 2 over distance: a particle each time the system moved more than 0.5.
    auto effect = MakeEffect(MakeTemplate(2.0f, 0, 0, 1.0f));
    // The spacing comes from the template's rate over time, 2, hence 1 / 2 = 0.5; its rate over
    // distance of 1 selects pacing by distance. Distance counts from the last emission: 0.6 emits,
    // 0.9 is 0.3 further and does not, 1.2 is 0.6 further and does. At 2.0 the system is 0.8 past
    // 1.2, which adds one particle, so 3 are living.
    struct Step {
        float x;
        int living;
    };
    // The pacing starts from the origin, where the first step stands.
    const Step steps[] = {{0.0f, 0}, {0.3f, 0}, {0.6f, 1}, {0.9f, 1}, {1.2f, 2}, {1.25f, 2}, {2.0f, 3}};
    for (const Step& s : steps) {
        effect.Emit(Vector3(s.x, 0, 0), engine::Quaternion(1, 0, 0, 0), 1.0f);
        EXPECT_EQ(Living(effect), s.living) << "at x " << s.x;
    }
    // A time-paced one with rate 0 never emits.
    auto silent = MakeEffect(MakeTemplate(0.0f, 0, 0));
    // The system moves one unit per call, so this also shows that movement emits nothing when the
    // template's rate over distance is 0.
    for (int i = 0; i < 3; ++i) silent.Emit(Vector3(static_cast<float>(i), 0, 0), engine::Quaternion(1, 0, 0, 0), 1);
    EXPECT_EQ(Living(silent), 0);
}

TEST_F(PlantLabStrengthParticles, TheHolderIsBuiltOnceParkedByFreeAndWokenBySetup) {
    auto effect = MakeEffect(MakeTemplate(1.0f, 0, 0));
    EXPECT_FALSE(effect.HasBeenInstantiated());
    effect.Setup("FloorFx", false);
    ASSERT_TRUE(effect.HasBeenInstantiated());
    // Held for the whole test, so that the pointer comparisons below are made against an object
    // that is still alive.
    auto holder = effect.transform();
    EXPECT_EQ(holder->gameObject()->name(), "FloorFx");
    EXPECT_EQ(holder->position(), StrengthBasedParticleSystem::kParkedPosition);
    ASSERT_EQ(effect.particleSystems().size(), 1u);
    const auto* system = effect.particleSystems().front()->particleSystem.get();
    // The template is inactive, so the instance under the holder has to be activated when it is
    // built.
    EXPECT_TRUE(system->gameObject()->activeInHierarchy());

    // A second Setup on a built effect builds nothing: the holder, its first name and the system
    // under it all stay.
    effect.Setup("another name", true);
    EXPECT_EQ(effect.transform().get(), holder.get());
    EXPECT_EQ(holder->gameObject()->name(), "FloorFx");
    EXPECT_EQ(effect.particleSystems().front()->particleSystem.get(), system);

    // Moves the holder off the parking place first; otherwise the position check after Free would
    // pass even if Free moved nothing.
    effect.Play(Vector3(3, 0, 0), engine::Quaternion(1, 0, 0, 0), 1.0f);
    effect.Free();
    EXPECT_FALSE(holder->gameObject()->activeSelf());
    EXPECT_EQ(holder->position(), StrengthBasedParticleSystem::kParkedPosition);
    effect.Setup();
    EXPECT_TRUE(holder->gameObject()->activeSelf());
    EXPECT_EQ(effect.particleSystems().front()->particleSystem.get(), system);

    // A copy shares the configurations and has a holder of its own.
    auto copy = effect.CreateInstance("copy", false);
    ASSERT_TRUE(copy->HasBeenInstantiated());
    // Unlike the second Setup above, CreateInstance builds a new holder, and so its name argument
    // takes effect.
    EXPECT_NE(copy->transform().get(), holder.get());
    EXPECT_EQ(copy->transform()->gameObject()->name(), "copy");
}

TEST_F(PlantLabStrengthParticles, StartColoursTakeAPairOnlyFromTwoColoursOrMore) {
    auto prefab = MakeTemplate(1.0f, 0, 0);
    // Two colours that differ from red and green, so that a pair left alone can be told from one
    // that was set.
    prefab->main().startColor = engine::MinMaxGradient(engine::Color(1, 1, 1, 1), engine::Color(0.5f, 0.5f, 0.5f, 1));
    auto effect = MakeEffect(prefab);
    effect.Setup();
    // A reference into the live system, so each check below reads what the SetColors call before
    // it left there.
    auto& start = effect.particleSystems().front()->particleSystem->main().startColor;
    const engine::Color red(1, 0, 0, 1), green(0, 1, 0, 1);
    // One colour makes no pair, so the call leaves both authored ends untouched instead of using
    // red for one or both.
    effect.SetColors({red});
    EXPECT_EQ(start.colorMin, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(start.colorMax, engine::Color(0.5f, 0.5f, 0.5f, 1));
    effect.SetColors({red, green});
    EXPECT_EQ(start.colorMin, red);
    EXPECT_EQ(start.colorMax, green);
    EXPECT_EQ(start.mode, engine::ParticleSystemGradientMode::TwoColors);
}

} // namespace
} // namespace Gruvio
