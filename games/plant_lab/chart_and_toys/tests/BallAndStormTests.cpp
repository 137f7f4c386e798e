// The ball's and the storm's rules on their own: the plant's kick (4 standing, up to 20 at full
// speed, away from the plant and rising with the speed), the hop back off a side wall, the drag's
// pull (seven times stronger at the finger) and the storm's flash weight.
#include "games/plant_lab/chart_and_toys/PotatoBall.h"
#include "games/plant_lab/chart_and_toys/Spider.h"
#include "games/plant_lab/chart_and_toys/Storm.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Gruvio {
namespace {

using engine::Vector3;

TEST(PotatoBallKick, TheKickGrowsWithThePlantsSpeedAndPointsAwayFromIt) {
    const struct {
        float speed;
        float strength;
        float rise; // the kick's y over its length
    } cases[] = {
        {0.0f, 4.0f, 0.0f},
        {-0.5f, 4.0f, -0.35f / std::sqrt(1.0f + 0.35f * 0.35f)},
        {0.5f, 12.0f, 0.35f / std::sqrt(1.0f + 0.35f * 0.35f)},
        {1.0f, 20.0f, 0.7f / std::sqrt(1.0f + 0.49f)},
        {3.0f, 20.0f, 2.1f / std::sqrt(1.0f + 2.1f * 2.1f)},
        {std::numeric_limits<float>::quiet_NaN(), 4.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const Vector3 kick = PotatoBall::KickImpulse({0.0f, 0.0f, 0.0f}, {2.0f, 0.3f, 0.0f}, c.speed);
        EXPECT_NEAR(glm::length(kick), c.strength, 1e-3f) << c.speed;
        EXPECT_NEAR(kick.y / c.strength, c.rise, 1e-3f) << c.speed;
        EXPECT_GE(kick.x, 0.0f) << "away from the plant " << c.speed;
        EXPECT_NEAR(kick.z, 0.0f, 1e-5f);
    }
    // On top of the plant: no direction across the floor, only the rise (never NaN).
    const Vector3 onTop = PotatoBall::KickImpulse({1.0f, 0.0f, 1.0f}, {1.0f, 0.5f, 1.0f}, 1.0f);
    EXPECT_TRUE(std::isfinite(onTop.x) && std::isfinite(onTop.y) && std::isfinite(onTop.z));
}

TEST(PotatoBallKick, APinnedBallHopsBackOverThePlantOnlyNearASideWall) {
    const struct {
        float x;
        bool hops;
        float vx;
    } cases[] = {{16.2f, true, -7.5f}, {15.95f, true, -7.5f}, {15.8f, false, 0.0f},
                 {0.0f, false, 0.0f},  {-16.2f, true, 7.5f},  {-15.8f, false, 0.0f}};
    for (const auto& c : cases) {
        const auto hop = PotatoBall::WallHop(c.x, PotatoBall::MIN_X_POS, PotatoBall::MAX_X_POS);
        ASSERT_EQ(hop.has_value(), c.hops) << c.x;
        if (hop) {
            EXPECT_FLOAT_EQ(hop->x, c.vx);
            EXPECT_FLOAT_EQ(hop->y, 7.5f);
            EXPECT_FLOAT_EQ(hop->z, 0.0f);
        }
    }
}

TEST(PotatoBallDrag, ThePullIsSevenTimesStrongerAtTheFingerAndPlainFiveAway) {
    const struct {
        float distance;
        float factor; // of 20 D
    } cases[] = {{0.001f, 7.0f}, {2.5f, 4.0f}, {5.0f, 1.0f}, {9.0f, 1.0f}};
    for (const auto& c : cases) {
        const Vector3 pull = PotatoBall::DragForce({1.0f, 1.0f, 0.0f}, {1.0f + c.distance, 1.0f, 0.0f});
        EXPECT_NEAR(pull.x, 20.0f * c.distance * c.factor, 1e-3f * c.distance + 1e-4f) << c.distance;
        EXPECT_FLOAT_EQ(pull.y, 0.0f);
    }
}

TEST(StormFlash, TheFlashWeightGrowsWithTheStrengthWithinZeroAndOne) {
    const struct {
        float weight, strength, expected;
    } cases[] = {{1.0f, 0.0f, 0.5f},
                 {1.0f, 1.0f, 1.0f},
                 {1.0f, 2.0f, 1.0f},
                 {1.0f, -1.0f, 0.5f},
                 {0.5f, 1.0f, 0.5f},
                 {3.0f, 0.5f, 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 1.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Storm::FlashWeight(c.weight, c.strength), c.expected) << c.weight << " " << c.strength;
}

using SpiderAlone = engine::testing::EngineFixture;

TEST_F(SpiderAlone, AShakeStartlesItForItsCurvesTimeThenItsIdleGoesBackToNormalSpeed) {
    auto spider = engine::GameObject::Create("Spider")->AddComponent<Spider>();
    spider->strenghtToSurpriseDuration = engine::AnimationCurve::Linear(0.0f, 0.0f, 4.0f, 2.0f);
    spider->strenghtToAnimationSpeed = engine::AnimationCurve::Linear(0.0f, 1.0f, 4.0f, 3.0f);
    float speed = -1.0f;
    int surprisedLooks = 0;
    spider->setIdleSpeed = [&](float s) { speed = s; };
    spider->eyes = [&](Vector3, bool surprised) { surprisedLooks += surprised ? 1 : 0; };
    // Strength 0.5 is 2 on the curves: 1 s at speed 2; a broken strength is none.
    spider->Surprise(0.5f);
    EXPECT_FLOAT_EQ(spider->surpriseTimer(), 1.0f);
    EXPECT_FLOAT_EQ(speed, 2.0f);
    int frames = 0;
    while (spider->surpriseTimer() > 0.0f && frames < 200) {
        Frames(1, 0.02);
        ++frames;
    }
    EXPECT_NEAR(frames, 50, 1);
    EXPECT_GE(surprisedLooks, 49);
    EXPECT_FLOAT_EQ(speed, 1.0f) << "back to normal";
    spider->Surprise(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(spider->surpriseTimer(), 0.0f);
}

} // namespace
} // namespace Gruvio
