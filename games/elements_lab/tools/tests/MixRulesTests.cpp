// The mixer's and the oscillator's rules as numbers: which pair the three fills show and whether it
// suits the creature's form, the small tube's way out of its slot and its tilt towards the pipe, the
// big tube's liquid by its fill, the magnet's pull; the oscillator's smoothing and lingering charge,
// its wave lines' segments, opacity and points, the decorations' share and the antenna's pose, and
// the wall clock's arms.
#include "games/elements_lab/tools/MixerBigTestTube.h"
#include "games/elements_lab/tools/MixerBlobMagnet.h"
#include "games/elements_lab/tools/MixerController.h"
#include "games/elements_lab/tools/MixerTestTube.h"
#include "games/elements_lab/tools/OscillatorBlot.h"
#include "games/elements_lab/tools/OscillatorController.h"
#include "games/elements_lab/tools/OscillatorDecorations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Zintra {
namespace {

using engine::Vector3;

TEST(MixerRules, ThePairIsTheTubesBelowTheFullestAndOnlyTheFormsOwnPairExplodes) {
    using S = BlobShapeType;
    struct Case {
        const char* name;
        float red, blue, yellow;
        S shape;
        MixerPair pair;
        bool trigger;
    } const cases[] = {
        {"all full", 1, 1, 1, S::BLOB, MixerPair::None, false},
        {"all at the same fill", 0.4f, 0.4f, 0.4f, S::BLOB, MixerPair::None, false},
        {"red alone", 0.7f, 1, 1, S::BLOB, MixerPair::Red, false},
        {"blue alone", 1, 0.7f, 1, S::MESH, MixerPair::Blue, false},
        {"yellow alone", 1, 1, 0.7f, S::GAS, MixerPair::Yellow, false},
        {"red and blue, a soft creature", 0.7f, 0.8f, 1, S::BLOB, MixerPair::RedBlue, true},
        {"red and blue, a gas", 0.7f, 0.8f, 1, S::GAS, MixerPair::RedBlue, false},
        {"red and blue, a solid", 0.7f, 0.8f, 1, S::MESH, MixerPair::RedBlue, false},
        {"red and yellow, a soft creature", 0.7f, 1, 0.8f, S::BLOB, MixerPair::RedYellow, false},
        {"red and yellow, a gas", 0.7f, 1, 0.8f, S::GAS, MixerPair::RedYellow, true},
        {"blue and yellow, a solid", 1, 0.7f, 0.8f, S::MESH, MixerPair::BlueYellow, true},
        {"blue and yellow, a soft creature", 1, 0.7f, 0.8f, S::BLOB, MixerPair::BlueYellow, false},
        // All three poured: the fullest one never counts.
        {"all three, yellow fullest", 0.2f, 0.5f, 0.8f, S::BLOB, MixerPair::RedBlue, true},
        {"all three, red fullest", 0.8f, 0.2f, 0.5f, S::MESH, MixerPair::BlueYellow, true},
        {"all three, blue fullest", 0.5f, 0.8f, 0.2f, S::GAS, MixerPair::RedYellow, true},
        {"two empty, one full", 0, 0, 1, S::BLOB, MixerPair::RedBlue, true},
    };
    for (const auto& c : cases) {
        const MixerChoice got = MixerController::ChooseMix(c.red, c.blue, c.yellow, c.shape);
        EXPECT_EQ(got.pair, c.pair) << c.name;
        EXPECT_EQ(got.trigger, c.trigger) << c.name;
    }
}

TEST(MixerRules, ATubeSwingsOutOnceLiftedAndTiltsNearThePipe) {
    // Rest height 0: the swing begins at 3.2 and completes 6 higher, on a sine ease-out.
    struct Swing {
        float b, want;
    } const swings[] = {{0.0f, 0.0f}, {3.19f, 0.0f}, {3.2f, 0.0f}, {6.2f, std::sin(0.5f * 1.5707964f)},
                        {9.2f, 1.0f}, {12.0f, 1.0f}};
    for (const auto& s : swings) EXPECT_NEAR(MixerTestTube::SwingShare(s.b, 3.2f, 6.0f), s.want, 1e-5f) << s.b;
    // The pipe at (10, 8): a tube 10 or more to the left, or 5 or more below, does not tilt.
    const Vector3 pipe{10.0f, 8.0f, 0.0f};
    struct Tilt {
        float x, b, want;
    } const tilts[] = {{0.0f, 8.0f, 0.0f}, {10.0f, 3.0f, 0.0f},        {10.0f, 8.0f, 1.0f},
                       {5.0f, 8.0f, 0.5f}, {7.5f, 5.5f, 0.75f * 0.5f}, {12.0f, 9.0f, 1.0f}};
    for (const auto& t : tilts) EXPECT_NEAR(MixerTestTube::Tilt(pipe, t.x, t.b), t.want, 1e-5f) << t.x << "," << t.b;
    // Held: a unit above the finger inside the area; past its right side lifted towards the pipe.
    const Vector3 areaMin{-2.0f, 0.0f, 0.0f}, areaMax{4.0f, 7.0f, 0.0f};
    const auto inside = MixerTestTube::HeldTarget({1.0f, 2.0f, 0.0f}, 0.0f, areaMin, areaMax, 8.0f);
    EXPECT_FLOAT_EQ(inside.x, 1.0f);
    EXPECT_FLOAT_EQ(inside.y, 3.0f);
    const auto below = MixerTestTube::HeldTarget({-5.0f, -4.0f, 0.0f}, 0.5f, areaMin, areaMax, 8.0f);
    EXPECT_FLOAT_EQ(below.x, -2.0f);
    EXPECT_FLOAT_EQ(below.y, 0.5f);
    // 1.25 past the right side: half way from y 4 up to the pipe's 8.
    const auto past = MixerTestTube::HeldTarget({5.25f, 3.0f, 0.0f}, 0.0f, areaMin, areaMax, 8.0f);
    EXPECT_FLOAT_EQ(past.x, 4.0f);
    EXPECT_FLOAT_EQ(past.y, 6.0f);
}

TEST(MixerRules, TheBigTubesLiquidRisesWithItsFillAndTheMagnetPullsHarderSideways) {
    struct Case {
        float fill, drop, height;
    } const cases[] = {{0.0f, 4.0f, 0.0f},   {0.15f, 2.0f, 0.0f}, {0.3f, 0.0f, 0.0f},
                       {0.65f, 0.0f, 1.21f}, {1.0f, 0.0f, 2.42f}, {1.2f, 0.0f, 2.42f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(MixerBigTestTube::LiquidDrop(c.fill), c.drop, 1e-5f) << c.fill;
        EXPECT_NEAR(MixerBigTestTube::LiquidHeight(c.fill), c.height, 1e-5f) << c.fill;
    }
    const auto pull = MixerBlobMagnet::Pull({1.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 10.0f);
    EXPECT_FLOAT_EQ(pull.x, 20.0f);
    EXPECT_FLOAT_EQ(pull.y, 4.0f);
}

TEST(OscillatorRules, TheVoltageSettlesByATenthAFrameAndTheChargeLingers) {
    // Straight to the right end: 0.9 of the way within 22 frames, not within 21.
    float v = 0.0f;
    int frames = 0;
    while (v < 0.9f && frames < 100) {
        v = OscillatorController::SmoothVoltage(v, 1.0f);
        ++frames;
    }
    EXPECT_EQ(frames, 22);
    // The charge rises by at most 0.8 a second and falls by at most 0.1 a second.
    const float dt = 1.0f / 60.0f;
    EXPECT_NEAR(OscillatorController::FollowCharge(0.0f, 1.0f, dt), 0.8f * dt, 1e-6f);
    EXPECT_NEAR(OscillatorController::FollowCharge(0.5f, 0.0f, dt), 0.5f - 0.1f * dt, 1e-6f);
    EXPECT_FLOAT_EQ(OscillatorController::FollowCharge(0.5f, 0.505f, dt), 0.505f);
    EXPECT_FLOAT_EQ(OscillatorController::FollowCharge(0.5f, 0.499f, dt), 0.499f);
}

TEST(OscillatorRules, WaveLinesFadeInAboveTwoTenthsWithMoreTeethAsTheVoltageRises) {
    struct Case {
        float percent, opacity;
        int count;
    } const cases[] = {{0.0f, 0.0f, 4}, {0.199f, 0.0f, 6}, {0.2f, 0.0f, 6},
                       {0.3f, 0.5f, 7}, {0.4f, 1.0f, 8},   {1.0f, 1.0f, 12}};
    for (const auto& c : cases) {
        EXPECT_NEAR(OscillatorBlot::Opacity(c.percent), c.opacity, 1e-5f) << c.percent;
        EXPECT_EQ(OscillatorBlot::Segments(c.percent), c.count) << c.percent;
    }
    EXPECT_FLOAT_EQ(OscillatorBlot::SegmentLength(0.5f, 12.0f), 2.0f);
    // Along +x from the blot: 2 count + 4 points, the teeth zero at the ends and largest mid-way,
    // alternating sides; the last two stand on the target.
    const Vector3 from{1.0f, 2.0f, 3.0f}, to{13.0f, 2.0f, 3.0f};
    const auto points = OscillatorBlot::Zigzag(from, to, 0.5f, 0.0f, 1.0f);
    ASSERT_EQ(points.size(), 2u * 8u + 4u); // count 8, steps of 2
    EXPECT_NEAR(points[1].x, 1.0f, 1e-5f);
    EXPECT_NEAR(points[1].y, 2.0f, 1e-5f); // E = 0 at the start
    EXPECT_NEAR(points[0].x, 0.8f, 1e-5f);
    EXPECT_NEAR(points[7].x, 1.0f + 6.0f, 1e-5f);
    EXPECT_NEAR(points[7].y, 2.0f - 1.0f, 1e-5f); // i = 3, odd: the full tooth below, mid-way
    EXPECT_NEAR(points[6].y, 2.0f - 0.92f, 1e-5f);
    EXPECT_NEAR(points[5].y, 2.0f + (1.0f - std::fabs((0.5f - 4.0f / 12.0f) * 2.0f)), 1e-5f);
    EXPECT_NEAR(points[15].x, 1.0f + 14.0f, 1e-5f);  // i = 7: still from the blot
    EXPECT_NEAR(points[17].x, 13.0f + 16.0f, 1e-5f); // i = count: from the target, w = 8 steps
    EXPECT_NEAR(points[19].x, 13.0f + 18.0f, 1e-5f);
}

TEST(OscillatorRules, DecorationsRestBelowTwoTenthsAndTheAntennaLeansAndTilts) {
    struct Case {
        float voltage, share;
    } const cases[] = {{0.0f, 0.0f}, {0.2f, 0.0f}, {0.6f, 0.5f}, {1.0f, 1.0f}, {1.4f, 1.0f}};
    for (const auto& c : cases) EXPECT_NEAR(OscillatorShare(c.voltage), c.share, 1e-5f) << c.voltage;
    const auto still = OscillatorAntenna::Pose(0.0f, 0.7f, 1.0f);
    EXPECT_FLOAT_EQ(still.x, 0.0f);
    EXPECT_FLOAT_EQ(still.y, 0.0f);
    const auto full = OscillatorAntenna::Pose(1.0f, 1.0f, 1.0f);
    EXPECT_NEAR(full.x, 0.95f, 1e-5f);
    EXPECT_NEAR(full.y, -5.5f, 1e-5f);
    const auto mirrored = OscillatorAntenna::Pose(0.5f, -1.0f, -1.0f);
    EXPECT_NEAR(mirrored.x, -(0.4f - 0.075f), 1e-5f);
    EXPECT_NEAR(mirrored.y, -(-5.25f - 8.0f), 1e-5f);
}

} // namespace
} // namespace Zintra
