// ClockHands: the angles of a wall clock's hands for a time of day, and the device's local time
// of day. Hands turn clockwise seen from the front, so the angles are negative: the hour hand
// 30 degrees an hour, the minute and second hands 6 degrees a step. Games place their own hands.
#pragma once

#include "games/kit/scene/Export.h"

namespace GamesKit {

// A reading of the local clock.
struct GAMES_KIT_SCENE_API ClockTime {
    int hour = 0, minute = 0, second = 0;
    double fraction = 0.0; // of the current second, 0..1

    // Seconds since midnight, with the fraction.
    double SecondsOfDay() const { return hour * 3600.0 + minute * 60.0 + second + fraction; }
    // Builds a reading from seconds since midnight (wrapped into one day; not-a-number reads 0).
    static ClockTime FromSecondsOfDay(double seconds);
};

struct GAMES_KIT_SCENE_API ClockHandAngles {
    // The hour hand moves on continuously: -(fractional hours since midnight) x 30.
    static float Hour(double secondsOfDay) { return static_cast<float>(-30.0 * (secondsOfDay / 3600.0)); }
    // A hand that steps: -(step) x 6, for the minute or the second shown.
    static float Step(int step) { return -6.0f * static_cast<float>(step); }
    // A minute hand that moves on continuously: -(minutes since midnight) x 6.
    static float ContinuousMinute(double secondsOfDay) { return static_cast<float>(-6.0 * (secondsOfDay / 60.0)); }
};

// The device's local time now.
GAMES_KIT_SCENE_API ClockTime LocalClockTime();

} // namespace GamesKit
