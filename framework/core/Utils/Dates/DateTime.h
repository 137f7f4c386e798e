// DateTime: a calendar date and time of day as the framework exchanges them: a clock value in
// ticks of 100 nanoseconds since 0001-01-01 00:00:00 and a kind that says whether the clock value
// is local, universal or unspecified. The zero value is 0001-01-01 00:00:00, unspecified. Nothing
// converts between local and universal time unless asked (ToUniversalTime, ToLocalTime).
// Leans on the engine's clocks (so tests can fix "now") and the C++ civil calendar.
#pragma once

#include "framework/core/Export.h"

#include <compare>
#include <cstdint>

namespace VumoUtils {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class FRAMEWORK_CORE_API DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    // Ticks of 9999-12-31 23:59:59.9999999.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    DateTime() = default;
    // Out-of-range parts give the zero date; use IsValid first when the parts come from outside.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);

    static DateTime UtcNow();
    static DateTime Now();

    int64_t Ticks() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;

    // Universal and local forms; an unspecified clock value counts as local, as the platform does.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    DateTime SpecifyKind(DateTimeKind kind) const { return FromTicks(m_Ticks, kind); }
    // Clamped to the representable range.
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;

    // Clock values compare; the kind does not take part.
    bool operator==(const DateTime& o) const { return m_Ticks == o.m_Ticks; }
    std::strong_ordering operator<=>(const DateTime& o) const { return m_Ticks <=> o.m_Ticks; }

private:
    int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

} // namespace VumoUtils
