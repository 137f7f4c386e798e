// The lab's wall clock: its arms by the time of day on a twelve-hour dial, whole minutes only.
#include "games/elements_lab/lab/Clock.h"

#include <gtest/gtest.h>

namespace Zintra {
namespace {

TEST(LabClock, TheArmsShowATwelveHourDialAndWholeMinutes) {
    struct Case {
        const char* at;
        float seconds, hours, minutes;
    } const cases[] = {
        {"midnight", 0.0f, 0.0f, 0.0f},
        {"12:30", 12.5f * 3600.0f, 15.0f, 180.0f},
        {"13:00", 13.0f * 3600.0f, 30.0f, 0.0f},
        {"03:15", 3.25f * 3600.0f, 97.5f, 90.0f},
        {"12:00", 12.0f * 3600.0f, 360.0f, 0.0f}, // 12 is not past 12: a whole turn
        {"18:45:59", 18.0f * 3600.0f + 45.0f * 60.0f + 59.0f, (6.0f + 45.0f / 60.0f + 59.0f / 3600.0f) * 30.0f, 270.0f},
    };
    for (const auto& c : cases) {
        const auto a = Clock::ArmAngles(c.seconds);
        EXPECT_NEAR(a.x, c.hours, 1e-3f) << c.at;
        EXPECT_NEAR(a.y, c.minutes, 1e-3f) << c.at;
    }
}

} // namespace
} // namespace Zintra
