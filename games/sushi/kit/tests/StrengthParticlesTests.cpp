// Strength-based particle groups on real particle systems: the count Play sends (halves to the
// even one), the rate a burst-only system takes, the time and distance rules, the strength curves
// scaling the start values (none: unchanged), the colour blend, and rotations for a group smaller
// than asked.
#include "games/sushi/kit/StrengthParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

using StrengthParticlesTest = engine::testing::EngineFixture;

// A system that does not start by itself, so that its particles come only from the code under
// test. With a rate of 0 the caller can add a burst or a distance rate and have that alone decide
// the emission.
engine::Ref<engine::ParticleSystem> System(float rate, const char* name = "sparks") {
    auto go = engine::GameObject::Create(name);
    auto system = go->AddComponent<engine::ParticleSystem>();
    system->main().playOnAwake = false;
    system->emission().rateOverTime = engine::MinMaxCurve(rate);
    return system;
}

TEST_F(StrengthParticlesTest, PlaySendsTheRateRoundedHalvesToEven) {
    // The expected rate is the value before rounding and the count is what Play() sends. The
    // middle of a burst of 3 to 6 is 4.5, yet the rate is already a whole 4 there, while 2.5 and
    // 3.5 stay as they are until Play() rounds them.
    struct Case {
        const char* name;
        float rate;
        int burstMin, burstMax;
        float expectedRate;
        int expectedCount;
    } cases[] = {
        {"2.5 gives 2", 2.5f, 0, 0, 2.5f, 2},
        {"3.5 gives 4", 3.5f, 0, 0, 3.5f, 4},
        {"no rate, a burst of 3 to 6 gives 4", 0.0f, 3, 6, 4.0f, 4},
        {"no rate, no burst: nothing", 0.0f, 0, 0, 0.0f, 0},
    };
    for (const auto& c : cases) {
        auto system = System(c.rate);
        if (c.burstMax > 0) {
            engine::ParticleBurst burst;
            burst.count = c.burstMin;
            burst.maxCount = c.burstMax;
            system->emission().bursts.push_back(burst);
        }
        // Built after the rate and the burst are in place, because the wrapper picks its emission
        // from the system's settings.
        ParticleSystemWrapper wrapper(system, nullptr, false);
        EXPECT_FLOAT_EQ(wrapper._emission->EmissionRateValue(1.0f), c.expectedRate) << c.name;
        // With all the arguments at 1 nothing scales the rate, so the count shows the rounding
        // alone.
        wrapper.Play(1, 1, 1, 1);
        EXPECT_EQ(system->particleCount(), c.expectedCount) << c.name;
    }
}

TEST_F(StrengthParticlesTest, TimeAndDistanceRules) {
    auto still = System(0.0f);
    ParticleSystemWrapper silent(still, nullptr, false);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(silent._emission->ShouldEmit(1.0f)) << "a rate of 0 never emits";

    auto moving = System(0.0f);
    moving->emission().rateOverDistance = engine::MinMaxCurve(1.0f);
    moving->emission().rateOverTime = engine::MinMaxCurve(2.0f);
    // No curve is given and the system has a rate over distance, so the wrapper picks the distance
    // rule.
    ParticleSystemWrapper trail(moving, nullptr, false);
    ASSERT_NE(dynamic_cast<DistanceValueEmission*>(trail._emission.get()), nullptr);
    moving->transform()->SetPosition({0.4f, 0, 0}); // the first measurement starts at the origin
    // The step needed is 1 / 2 = 0.5 and the system has moved only 0.4. The refusal must not
    // restart the measurement: counted from 0.4, the next move to 0.6 would be just 0.2 and would
    // not emit.
    EXPECT_FALSE(trail._emission->ShouldEmit(1.0f));
    moving->transform()->SetPosition({0.6f, 0, 0}); // 0.6 > 1 / 2
    EXPECT_TRUE(trail._emission->ShouldEmit(1.0f));
    EXPECT_FALSE(trail._emission->ShouldEmit(1.0f)) << "the distance starts again after emitting";

    engine::AnimationCurve rate({{0.0f, 3.0f}, {1.0f, 3.0f}});
    // A curve passed in takes precedence over the system's own rate of 9. It is flat at 3, and the
    // value asked for with 2 is 3 * 2 = 6.
    ParticleSystemWrapper curved(System(9.0f), &rate, false);
    EXPECT_NE(dynamic_cast<TimeCurveEmission*>(curved._emission.get()), nullptr);
    EXPECT_FLOAT_EQ(curved._emission->EmissionRateValue(2.0f), 6.0f);
}

TEST_F(StrengthParticlesTest, AGroupFollowsItsStrength) {
    auto sparkTemplate = System(2.0f, "spark template");
    sparkTemplate->main().startSize = engine::MinMaxCurve(0.5f);
    sparkTemplate->main().startSpeed = engine::MinMaxCurve(1.0f, 3.0f);
    sparkTemplate->main().startColor = engine::MinMaxGradient(engine::Color(1, 0, 0, 1));
    auto smokeTemplate = System(1.0f, "smoke template");

    StrengthBasedParticleSystem group;
    group.particleConfigurations->push_back({sparkTemplate->gameObject(), engine::Color(0, 0, 1, 1), 0.5f, {}});
    group.particleConfigurations->push_back({smokeTemplate->gameObject(), engine::Color(0, 0, 1, 1), 0.0f, {}});
    group.particleConfigurations->push_back({nullptr, engine::Color(1, 1, 1, 1), 0.0f, {}}); // skipped
    group.Setup("", false);
    // The entry without a template leaves no gap, so the systems keep the order of the entries
    // that have one.
    ASSERT_EQ(group._particleSystems.size(), 2u);
    EXPECT_EQ(group.transform->gameObject()->name(), "StrengthBasedParticleSystem");
    EXPECT_EQ(group.transform->position().y, -42.0f);
    auto spark = group._particleSystems[0]->particleSystem;
    auto smoke = group._particleSystems[1]->particleSystem;
    // The template is pure red and the entry's colour is blue with a blend of 0.5, so the blue
    // part is halfway from 0 to 1.
    EXPECT_NEAR(spark->main().startColor.color().b, 0.5f, 1e-4f) << "blended half way";
    EXPECT_EQ(smoke->main().startColor.color(), smokeTemplate->main().startColor.color()) << "no blend";

    group.Play(0.3f); // no keys: every multiplier is 1
    EXPECT_FLOAT_EQ(spark->main().startSize.constant(), 0.5f);
    EXPECT_EQ(spark->particleCount(), 2);

    *group.strengthToSizeModifier = engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 4.0f}});
    *group.strengthToSpeedModifier = engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 2.0f}});
    // The curves were changed after the group was set up; the new instance is the one expected to
    // follow them.
    auto copy = group.CreateInstance("copy", false);
    copy->Play(0.5f);
    auto copied = copy->_particleSystems[0]->particleSystem;
    // At strength 0.5 the size curve from 0 to 4 gives 2, and 0.5 * 2 = 1. The speed curve from 0
    // to 2 gives 1 there, so the range of 1 to 3 stays as it was and both of its ends are kept.
    EXPECT_FLOAT_EQ(copied->main().startSize.constant(), 1.0f);
    EXPECT_FLOAT_EQ(copied->main().startSpeed.constantMin, 1.0f);
    EXPECT_FLOAT_EQ(copied->main().startSpeed.constantMax, 3.0f);
    copy->Setup("again", false);
    EXPECT_EQ(copy->transform->gameObject()->name(), "copy") << "a second set-up does nothing";

    const auto turn = engine::Quat::Euler(0, 90, 0);
    // Five are asked for but the group has two systems, so the call has to stop at the end of the
    // group and still turn both.
    group.SetRotation(turn, engine::Quat::identity, 5);
    for (const auto& w : group._particleSystems) {
        // The dot product of two unit quaternions is 1 when they are equal, so one number checks
        // the whole rotation.
        EXPECT_NEAR(glm::dot(w->transform->rotation(), turn), 1.0f, 1e-4f);
    }
}

} // namespace
} // namespace Maroki
