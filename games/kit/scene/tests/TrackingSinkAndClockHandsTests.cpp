// The shared tracking sink keeps a key's first value and drops a lone last key, each event afresh;
// the clock hands' angles: the hour hand -30 degrees an hour and on, the stepping hands -6 a step.
#include "games/kit/scene/ClockHands.h"
#include "games/kit/scene/TrackingSink.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GamesKit {
namespace {

TEST(TrackingSink, KeepsEachKeysFirstValueAndStartsEachEventAfresh) {
    TrackingSink sink;
    sink.SendEvent("e", {"a", "1", "a", "2", "b"});
    EXPECT_EQ(sink.LastParameters(), (TrackingSink::Parameters{{"a", "1"}}));
    sink.SendEvent("f");
    EXPECT_TRUE(sink.LastParameters().empty());
}

TEST(ClockHands, AnglesFollowTheTimeOfDay) {
    const struct {
        double seconds;
        float hour, minuteContinuous;
    } cases[] = {
        {0, 0, 0}, {3 * 3600 + 15 * 60 + 30, -97.75f, -1173.0f}, {15 * 3600 + 15 * 60 + 30, -457.75f, -5493.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(ClockHandAngles::Hour(c.seconds), c.hour, 1e-3f) << c.seconds;
        EXPECT_NEAR(ClockHandAngles::ContinuousMinute(c.seconds), c.minuteContinuous, 1e-2f) << c.seconds;
    }
    EXPECT_EQ(ClockHandAngles::Step(30), -180.0f);
    const ClockTime t = ClockTime::FromSecondsOfDay(86400.0 + 61.5);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.minute, 1);
    EXPECT_EQ(t.second, 1);
    EXPECT_NEAR(t.fraction, 0.5, 1e-9);
    const ClockTime now = LocalClockTime();
    EXPECT_GE(now.SecondsOfDay(), 0.0);
    EXPECT_LT(now.SecondsOfDay(), 86401.0);
}

} // namespace
} // namespace GamesKit
