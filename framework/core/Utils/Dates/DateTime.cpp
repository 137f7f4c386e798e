// DateTime: civil calendar arithmetic over 100-nanosecond ticks.
#include "framework/core/Utils/Dates/DateTime.h"

#include "engine/core/Time.h"

#include <chrono>
#include <cmath>

namespace VumoUtils {

namespace {

using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDays = 719'162;

int64_t DaysFromCivil(int y, int m, int d) {
    return static_cast<int64_t>(sys_days(year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)})
                                    .time_since_epoch()
                                    .count()) +
           kEpochDays;
}

year_month_day CivilFromTicks(int64_t ticks) {
    const int64_t days = ticks / DateTime::TicksPerDay - kEpochDays;
    return year_month_day(sys_days(std::chrono::days(days)));
}

int64_t TimeOfDay(int64_t ticks) { return ticks % DateTime::TicksPerDay; }

// The system clock counts nanoseconds in 64 bits, the years 1678 to 2262 only. An instant outside
// 1800..2199 is moved by whole 400-year cycles of the calendar, which repeat every date and weekday
// exactly, so a zone's yearly rules give it the offset of the same day of the year.
int64_t InClockRange(int64_t utcTicks) {
    constexpr int64_t kCycle = 146'097 * DateTime::TicksPerDay;
    constexpr int64_t kFrom = DateTime::UnixEpochTicks - 62'091 * DateTime::TicksPerDay; // 1800-01-01
    constexpr int64_t kTo = kFrom + kCycle;                                              // 2200-01-01
    if (utcTicks < kFrom) utcTicks += (kFrom - utcTicks + kCycle - 1) / kCycle * kCycle;
    if (utcTicks >= kTo) utcTicks -= ((utcTicks - kTo) / kCycle + 1) * kCycle;
    return utcTicks;
}

int64_t LocalOffsetTicks(int64_t utcTicks) {
    const auto sinceEpoch = (InClockRange(utcTicks) - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
    const engine::Clock::TimePoint t{std::chrono::seconds(sinceEpoch)};
    return static_cast<int64_t>(engine::Clock::LocalOffsetSeconds(t)) * DateTime::TicksPerSecond;
}

int64_t Clamp(int64_t ticks) { return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks); }

} // namespace

bool DateTime::IsValid(int y, int m, int d, int hh, int mm, int ss, int ms) {
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    if (!year_month_day(year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}).ok()) return false;
    return hh >= 0 && hh < 24 && mm >= 0 && mm < 60 && ss >= 0 && ss < 60 && ms >= 0 && ms < 1000;
}

DateTime::DateTime(int y, int m, int d, int hh, int mm, int ss, int ms, DateTimeKind kind) : m_Kind(kind) {
    if (!IsValid(y, m, d, hh, mm, ss, ms)) return;
    m_Ticks = DaysFromCivil(y, m, d) * TicksPerDay + (int64_t(hh) * 3600 + int64_t(mm) * 60 + ss) * TicksPerSecond +
              int64_t(ms) * TicksPerMillisecond;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    DateTime d;
    d.m_Ticks = Clamp(ticks);
    d.m_Kind = kind;
    return d;
}

DateTime DateTime::UtcNow() {
    const auto now = engine::Clock::UtcNow().time_since_epoch();
    const int64_t ticks = duration_cast<microseconds>(now).count() * 10 + UnixEpochTicks;
    return FromTicks(ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const { return static_cast<int>(CivilFromTicks(m_Ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilFromTicks(m_Ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilFromTicks(m_Ticks).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay(m_Ticks) / (3600 * TicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay(m_Ticks) / (60 * TicksPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay(m_Ticks) / TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(TimeOfDay(m_Ticks) / TicksPerMillisecond % 1000); }
int DateTime::DayOfWeek() const { return static_cast<int>((m_Ticks / TicksPerDay + 1) % 7); }

DateTime DateTime::ToUniversalTime() const {
    if (m_Kind == DateTimeKind::Utc) return *this;
    // The offset of the instant the local clock value names; the first guess is good enough
    // except within the hour a daylight-saving change skips or repeats.
    const int64_t guess = m_Ticks - LocalOffsetTicks(m_Ticks);
    return FromTicks(m_Ticks - LocalOffsetTicks(guess), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_Kind == DateTimeKind::Local) return *this;
    return FromTicks(m_Ticks + LocalOffsetTicks(m_Ticks), DateTimeKind::Local);
}

// Past either end of the calendar a date stops at that end (FromTicks clamps), however far the
// step: an answer's lifetime of a trillion seconds is the latest date, not a wrapped early one.
DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t sum = 0;
    if (__builtin_add_overflow(m_Ticks, ticks, &sum)) sum = ticks < 0 ? 0 : MaxTicks;
    return FromTicks(sum, m_Kind);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    const double ticks = milliseconds * TicksPerMillisecond;
    if (std::isnan(ticks)) return *this;
    if (!(std::abs(ticks) <= static_cast<double>(MaxTicks))) return FromTicks(ticks < 0 ? 0 : MaxTicks, m_Kind);
    return AddTicks(static_cast<int64_t>(std::llround(ticks)));
}

} // namespace VumoUtils
