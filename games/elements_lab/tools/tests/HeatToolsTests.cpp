// The burner's, the freezer's and the spinner's rules on their own: the smoke's rate over the heat,
// the room's cold frame by frame, the frost's layers, the wheel's shortest turn, the split of its
// speed between the physics body and the shown rest, and when the splats come out.
#include "games/elements_lab/tools/BurnerController.h"
#include "games/elements_lab/tools/FrezzerController.h"
#include "games/elements_lab/tools/Frost.h"
#include "games/elements_lab/tools/SpinWheel.h"
#include "games/elements_lab/tools/SpinnerController.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Zintra {
namespace {

TEST(HeatTools, SmokeComesOnlyAboveAHeatOfAboutPointSeventeenAndFollowsTheSineCurve) {
    const float pi = 3.14159265f;
    struct Case {
        float heat, rate;
    } cases[] = {
        {0.0f, 0.0f},
        {0.1f, 0.0f},
        {0.16f, 0.0f},
        // 14 x (1.25 - cos(0.18 x pi/2)) - 2 = 2.0560: just above the cut.
        {0.18f, 14.0f * (1.25f - std::cos(0.18f * pi / 2.0f)) - 2.0f},
        {0.5f, 14.0f * (1.25f - std::cos(0.5f * pi / 2.0f)) - 2.0f},
        {1.0f, 15.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heat);
        EXPECT_NEAR(BurnerController::SmokeRate(c.heat), c.rate, 1e-4f);
    }
    // The cut lies between 0.17 and 0.18.
    EXPECT_EQ(BurnerController::SmokeRate(0.17f), 0.0f);
    EXPECT_GT(BurnerController::SmokeRate(0.175f), 2.0f);
}

TEST(HeatTools, AHeldNozzleCoolsTheRoomByANetPointZeroZeroFiveAFrameAndALetGoOneWarmsIt) {
    const float cooling = 0.0012f;
    // Held from warm: 0.8 after 160 frames, 0.4 after 80.
    float cold = 0.0f;
    for (int frame = 1; frame <= 160; ++frame) {
        cold = FrezzerController::NextCold(cold, true, cooling);
        if (frame == 80) {
            EXPECT_NEAR(cold, 0.4f, 1e-4f);
        }
    }
    EXPECT_NEAR(cold, 0.8f, 1e-4f);
    // Held on, it tops out just under 1 and stays there.
    for (int frame = 0; frame < 100; ++frame) cold = FrezzerController::NextCold(cold, true, cooling);
    EXPECT_NEAR(cold, 1.0f - cooling, 1e-6f);
    // Let go, it warms by the cooling a frame, and never below nothing.
    const float before = cold;
    cold = FrezzerController::NextCold(cold, false, cooling);
    EXPECT_NEAR(before - cold, cooling, 1e-6f);
    struct Case {
        float from;
        bool held;
        float to;
    } cases[] = {{0.0f, false, 0.0f}, {0.0005f, false, 0.0f}, {0.5f, false, 0.5f - cooling}, {0.5f, true, 0.505f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_NEAR(FrezzerController::NextCold(c.from, c.held, cooling), c.to, 1e-6f);
    }
}

TEST(HeatTools, TheFrostPlatesLayersComeInOneAfterAnother) {
    struct Case {
        float cold;
        engine::Vector4 mask;
    } cases[] = {
        {0.0f, {0.0f, 0.0f, 0.0f, 1.0f}},
        {0.1f, {0.0f, 0.4f, 0.0f, 1.0f}},
        // x from 0.3 on, eased in: ((0.5 - 0.3) x 1.6)^2; z from 0.1 on: ((0.5 - 0.1) x 1.2)^2.
        {0.5f, {0.1024f, 1.0f, 0.2304f, 1.0f}},
        {0.8f, {0.64f, 1.0f, 0.7056f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cold);
        const engine::Vector4 m = Frost::MaskFor(c.cold);
        EXPECT_NEAR(m.x, c.mask.x, 1e-4f);
        EXPECT_NEAR(m.y, c.mask.y, 1e-4f);
        EXPECT_NEAR(m.z, c.mask.z, 1e-4f);
        EXPECT_EQ(m.w, 1.0f);
    }
}

TEST(HeatTools, TheWheelsTurnIsTheShortestSignedAngle) {
    struct Case {
        float from, to, delta;
    } cases[] = {{10.0f, 20.0f, 10.0f},     {20.0f, 10.0f, -10.0f},  {170.0f, -170.0f, 20.0f},
                 {-170.0f, 170.0f, -20.0f}, {0.0f, 180.0f, 180.0f},  {0.0f, -180.0f, 180.0f},
                 {30.0f, 30.0f, 0.0f},      {-90.0f, 90.0f, 180.0f}, {350.0f, 10.0f, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        EXPECT_NEAR(SpinWheel::ShortestDelta(c.from, c.to), c.delta, 1e-4f);
    }
}

TEST(HeatTools, ThePhysicsBodyTakesAtMostThreeOfTheSpeedAndTheRestIsShown) {
    struct Case {
        float v, physics, extra;
    } cases[] = {{0.0f, 0.0f, 0.0f},   {2.0f, 2.0f, 0.0f},   {3.0f, 3.0f, 0.0f},    {10.0f, 3.0f, 7.0f},
                 {22.0f, 3.0f, 19.0f}, {-2.0f, -2.0f, 0.0f}, {-3.5f, -3.0f, -0.5f}, {-22.0f, -3.0f, -19.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        float physics = 99.0f, extra = 99.0f;
        SpinWheel::Split(c.v, 3.0f, physics, extra);
        EXPECT_FLOAT_EQ(physics, c.physics);
        EXPECT_FLOAT_EQ(extra, c.extra);
        EXPECT_FLOAT_EQ(physics + extra, c.v);
    }
}

TEST(HeatTools, SplatsComeOutFromFortyPercentUnlessTheWheelSlowsHard) {
    struct Case {
        float percent, lastSpin;
        bool spawning;
    } cases[] = {
        {0.39f, 0.39f, false},
        {0.4f, 0.4f, true},
        {0.7f, 0.5f, true},
        // Slowing by more than 0.2 a frame stops them, except at full speed.
        {0.5f, 0.75f, false},
        {0.5f, 0.69f, true},
        {1.0f, 1.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.percent << " after " << c.lastSpin);
        EXPECT_EQ(SpinnerController::Spawning(c.percent, c.lastSpin), c.spawning);
    }
}

} // namespace
} // namespace Zintra
