// Distance roll-off curves and the pan of a direction.
#include "engine/audio/AudioRolloff.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Checks the arithmetic of distance gain and direction pan on plain values, with no mixer or scene
// and no state shared between tests. The first test goes through AudioRolloff::Gain, which picks
// the curve by mode; the second calls the curve functions directly with unusual settings; the last
// covers SpatialPan and BlendSpatial.
TEST(AudioRolloff, CurvesFallWithDistanceBetweenMinAndMax) {
    struct Case {
        AudioRolloffMode mode;
        float distance;
        float gain;
    };
    // With distances 2 and 20, logarithmic is 2 / distance, so 0.5 at 4; linear at 11 is (20 - 11)
    // / (20 - 2) = 0.5.
    const Case cases[] = {
        {AudioRolloffMode::Logarithmic, 0.0f, 1.0f},   {AudioRolloffMode::Logarithmic, 2.0f, 1.0f},
        {AudioRolloffMode::Logarithmic, 4.0f, 0.5f},   {AudioRolloffMode::Logarithmic, 20.0f, 0.1f},
        {AudioRolloffMode::Logarithmic, 500.0f, 0.1f}, // no further fall beyond the maximum
        {AudioRolloffMode::Linear, 1.0f, 1.0f},        {AudioRolloffMode::Linear, 11.0f, 0.5f},
        {AudioRolloffMode::Linear, 20.0f, 0.0f},       {AudioRolloffMode::Linear, 90.0f, 0.0f},
        {AudioRolloffMode::Custom, 0.0f, 1.0f},        {AudioRolloffMode::Custom, 5.0f, 0.5f},
        {AudioRolloffMode::Custom, 15.0f, 0.25f},      {AudioRolloffMode::Custom, 40.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << " at " << c.distance);
        AudioRolloff r;
        r.mode = c.mode;
        r.minDistance = 2.0f;
        r.maxDistance = 20.0f;
        // Key positions are fractions of maxDistance. Distance 15 is 0.75, half way between the
        // last two keys, which gives 0.25.
        r.customCurve = {{0.0f, 1.0f}, {0.25f, 0.5f}, {0.5f, 0.5f}, {1.0f, 0.0f}};
        EXPECT_NEAR(r.Gain(c.distance), c.gain, 1e-6f);
    }
}

TEST(AudioRolloff, DegenerateSettingsStayWithinZeroToOne) {
    EXPECT_FLOAT_EQ(AudioRolloff::Logarithmic(5.0f, 10.0f, 1.0f), 1.0f); // max below min
    // Equal distances leave no range to divide by, so the curve becomes a step just past 5.
    EXPECT_FLOAT_EQ(AudioRolloff::Linear(5.0f, 5.0f, 5.0f), 1.0f);
    EXPECT_FLOAT_EQ(AudioRolloff::Linear(5.1f, 5.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(AudioRolloff::Logarithmic(3.0f, -1.0f, 10.0f), 0.0f);
    EXPECT_FLOAT_EQ(AudioRolloff::Logarithmic(std::nanf(""), 1.0f, 10.0f), 1.0f);
    EXPECT_FLOAT_EQ(AudioRolloff::Custom(3.0f, 10.0f, {}), 1.0f);
    // A key above 1 is capped, so a curve cannot amplify.
    const AudioRolloffKey loud[] = {{0.0f, 4.0f}};
    EXPECT_FLOAT_EQ(AudioRolloff::Custom(3.0f, 10.0f, loud), 1.0f);
}

TEST(AudioRolloff, PanIsTheSineOfTheBearing) {
    EXPECT_FLOAT_EQ(SpatialPan(1.0f, 0.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(SpatialPan(-3.0f, 0.0f, 0.0f), -1.0f);
    EXPECT_FLOAT_EQ(SpatialPan(0.0f, 0.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(SpatialPan(0.0f, 0.0f, -5.0f), 0.0f);
    // Pan is x over the horizontal distance: 1 / sqrt(2) here. At the listener's own place it is
    // 0.
    EXPECT_NEAR(SpatialPan(1.0f, 0.0f, 1.0f), std::sqrt(0.5f), 1e-6f);
    EXPECT_FLOAT_EQ(SpatialPan(0.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(BlendSpatial(1.0f, 0.2f, 0.5f), 0.6f);
}

} // namespace
} // namespace engine
