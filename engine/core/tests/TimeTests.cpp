// Frame time: out-of-range settings and frame deltas never run time backwards or poison it.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

// Feeds one bad time setting or frame length at a time into a single frame and checks that the
// clock stays finite and does not go back. Each row leaves its other values ordinary, so a failure
// points to the one named in the trace.
class TimeTest : public engine::testing::EngineFixture {};

TEST_F(TimeTest, BadSettingsAndDeltasKeepTimeFiniteAndMonotonic) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float timeScale;
        float maxDelta;
        double frameDelta;
    };
    const Case cases[] = {
        {"not-a-number scale", nan, 1.0f / 3.0f, 1.0 / 60.0},
        {"infinite scale", inf, 1.0f / 3.0f, 1.0 / 60.0},
        {"negative scale", -2.0f, 1.0f / 3.0f, 1.0 / 60.0},
        {"negative maximum delta", 1.0f, -1.0f, 1.0 / 60.0},
        {"not-a-number maximum delta", 1.0f, nan, 1.0 / 60.0},
        {"not-a-number frame", 1.0f, 1.0f / 3.0f, std::numeric_limits<double>::quiet_NaN()},
        {"negative frame", 1.0f, 1.0f / 3.0f, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row starts from a fresh engine, so a bad value from one row cannot spoil the next.
        Engine::ResetForTesting(true);
        Time::SetTimeScale(c.timeScale);
        Time::SetMaximumDeltaTime(c.maxDelta);
        const double before = Time::timeAsDouble();
        Engine::Frame(c.frameDelta);
        EXPECT_TRUE(std::isfinite(Time::timeAsDouble()));
        EXPECT_TRUE(std::isfinite(Time::unscaledTimeAsDouble()));
        // A comparison with not-a-number is false, so this and the check below also fail if such a
        // value gets into the clock.
        EXPECT_GE(Time::timeAsDouble(), before);
        EXPECT_GE(Time::deltaTime(), 0.0f);
        EXPECT_TRUE(std::isfinite(Time::smoothDeltaTime()));
    }
}

} // namespace
