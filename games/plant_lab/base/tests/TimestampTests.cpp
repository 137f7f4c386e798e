// The game clock: whole UTC seconds since 0001-01-01, round trips across the calendar, the fraction
// dropped, the calendar's ends, and the day offset on the current time.
#include "games/plant_lab/base/Timestamp.h"

#include "games/plant_lab/base/Statics.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Gruvio {
namespace {

using namespace std::chrono;

TEST(Timestamp, DatesAndSecondsRoundTripOverTheWholeCalendar) {
    const int64_t cases[] = {0,
                             1,
                             59,
                             86399,
                             86400,
                             2147483647LL,
                             2147483648LL,
                             63082281600LL /* 2000-01-01 */,
                             63871286400LL,
                             Timestamp::kLastSecond};
    for (int64_t n : cases) EXPECT_EQ(Timestamp::FromDate(Timestamp::ToDate(n)), n) << n;
    // Known dates, in the proleptic Gregorian calendar.
    struct Date {
        sys_days day;
        int64_t seconds;
    };
    const Date dates[] = {
        {year{1} / January / 1, 0},
        {year{1} / January / 2, 86400},
        {year{1970} / January / 1, 62135596800LL},
        {year{2000} / March / 1, 63087465600LL},
    };
    for (const Date& d : dates) {
        EXPECT_EQ(Timestamp::FromDate(Timestamp::DateTime{d.day}), d.seconds);
        EXPECT_EQ(Timestamp::ToDate(d.seconds), Timestamp::DateTime{d.day});
    }
    // The fraction is dropped: 0001-01-01 00:00:00.9 is second 0.
    EXPECT_EQ(Timestamp::FromDate(Timestamp::DateTime{sys_days{year{1} / January / 1}} + milliseconds{900}), 0);
    // Beyond the calendar's ends a count gives its first or last second, never a wrapped date.
    EXPECT_EQ(Timestamp::FromDate(Timestamp::ToDate(-5)), 0);
    EXPECT_EQ(Timestamp::FromDate(Timestamp::ToDate(INT64_MAX)), Timestamp::kLastSecond);
    EXPECT_EQ(Timestamp::ToDate(Timestamp::kLastSecond),
              Timestamp::DateTime{sys_days{year{9999} / December / 31}} + hours{23} + minutes{59} + seconds{59});
}

TEST(Timestamp, NowIsTheUtcClockPlusTheDayOffset) {
    const int64_t before = duration_cast<seconds>(system_clock::now().time_since_epoch()).count() + 62135596800LL;
    const int64_t now = Timestamp::Now();
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 5);
    Timestamp::dayOffset = 2;
    EXPECT_NEAR(static_cast<double>(Timestamp::Now() - now), 2 * 86400.0, 5.0);
    ResetStatics();
    EXPECT_EQ(Timestamp::dayOffset, 0) << "the offset is put back with the game's statics";
}

} // namespace
} // namespace Gruvio
