// DateTimeUtil: the two fixed date texts and their parsers, epoch milliseconds, and culture
// date texts from ICU for the app's languages; and steps of a date past the calendar's ends.
#include "framework/core/Utils/Dates/DateTimeUtil.h"

#include "engine/testing/EngineFixture.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ctime>

// Inside the utilities' namespace rather than under using-declarations, so that DateTime is their
// type even where another test of the unit sees the namespace VumoCore::DateTime.
namespace VumoUtils {
namespace {

// A fixed zone nine hours ahead of universal time, so local conversions are predictable.
class DateTimeUtilTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tz = std::make_unique<engine::testing::ScopedEnv>("TZ", "JST-9");
        tzset();
    }
    void TearDown() override {
        tz.reset();
        tzset();
        EngineFixture::TearDown();
    }
    std::unique_ptr<engine::testing::ScopedEnv> tz;
};

TEST_F(DateTimeUtilTest, FixedFormsWriteTheClockValueAsItIs) {
    for (DateTimeKind kind : {DateTimeKind::Local, DateTimeKind::Utc, DateTimeKind::Unspecified}) {
        DateTime d(2020, 1, 1, 1, 1, 1, 1, kind);
        EXPECT_EQ(DateTimeUtil::ToString(d), "2020-01-01 01:01:01Z");
        EXPECT_EQ(DateTimeUtil::ToIso8601String(d), "2020-01-01T01:01:01.001Z");
    }
}

TEST_F(DateTimeUtilTest, TryParseReadsTheSortableFormAsWrittenAndOtherFormsThroughTheGeneralParser) {
    DateTime d;
    ASSERT_TRUE(DateTimeUtil::TryParse("2020-01-01 01:01:01Z", d));
    EXPECT_EQ(d, DateTime(2020, 1, 1, 1, 1, 1));
    EXPECT_EQ(d.Hour(), 1);

    ASSERT_TRUE(DateTimeUtil::TryParse("2020-01-01T01:01:01.001Z", d));
    EXPECT_EQ(d.Kind(), DateTimeKind::Local);
    EXPECT_EQ(d, DateTime(2020, 1, 1, 10, 1, 1, 1)) << "the instant in local time (nine hours ahead)";

    ASSERT_TRUE(DateTimeUtil::TryParse("2020-03-04T05:06:07+01:00", d));
    EXPECT_EQ(d, DateTime(2020, 3, 4, 13, 6, 7));
    ASSERT_TRUE(DateTimeUtil::TryParse("03/04/2020 05:06 PM", d));
    EXPECT_EQ(d, DateTime(2020, 3, 4, 17, 6, 0)) << "the invariant culture reads month first";

    for (const char* bad : {"", "no date", "2020-13-01 00:00:00Z", "2020-02-30", "01:01:01"})
        EXPECT_EQ(DateTimeUtil::ToDateTime(bad), DateTime()) << bad;
    EXPECT_EQ(DateTimeUtil::ToDateTime("garbage").Year(), 1);
}

TEST_F(DateTimeUtilTest, IsoParseIsExact) {
    DateTime d;
    ASSERT_TRUE(DateTimeUtil::TryParseIso8601StringToDateTime("2020-01-01T01:01:01.001Z", d));
    EXPECT_EQ(d, DateTime(2020, 1, 1, 1, 1, 1, 1));
    EXPECT_FALSE(DateTimeUtil::TryParseIso8601StringToDateTime("2020-01-01T01:01:01Z", d));
    EXPECT_THROW(DateTimeUtil::Iso8601StringToDateTime("2020-01-01 01:01:01Z"), VumoUtils::FormatException);
}

// Steps of any size end within the calendar: past either end a date stops there, without the
// addition wrapping into a date on the other side (a lifetime of a trillion seconds is not expired).
TEST(DateTimeStepTest, StepsPastTheCalendarStopAtItsEnds) {
    const DateTime start(2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    const DateTime last = DateTime::FromTicks(DateTime::MaxTicks, DateTimeKind::Utc);
    const DateTime first = DateTime::FromTicks(0, DateTimeKind::Utc);
    struct Case {
        const char* what;
        DateTime got, expected;
    } cases[] = {
        {"ticks past the end", start.AddTicks(9'000'000'000'000'000'000), last},
        {"ticks before the start", start.AddTicks(-9'000'000'000'000'000'000), first},
        {"the largest step", start.AddTicks(INT64_MAX), last},
        {"the most negative step", start.AddTicks(INT64_MIN), first},
        {"milliseconds past the end", start.AddMilliseconds(9.0e14 * 1000.0), last},
        {"milliseconds beyond any int", start.AddMilliseconds(1e300), last},
        {"milliseconds before the start", start.AddMilliseconds(-1e300), first},
        {"no number of milliseconds", start.AddMilliseconds(std::nan("")), start},
        {"an ordinary step", start.AddMilliseconds(90'000.0), DateTime(2025, 3, 1, 12, 1, 30, 0, DateTimeKind::Utc)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got.Ticks(), c.expected.Ticks()) << c.what;
        EXPECT_EQ(c.got.Kind(), DateTimeKind::Utc) << c.what;
    }
}

TEST_F(DateTimeUtilTest, EpochMillisecondsRoundTrip) {
    EXPECT_DOUBLE_EQ(DateTimeUtil::ToUtcMillisecondsSinceEpoch(DateTimeUtil::ToUtcDateTime(1500)), 1500.0);
    DateTime epoch = DateTimeUtil::ToUtcDateTime(0);
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTimeUtil::ToString(epoch), "1970-01-01 00:00:00Z");
    // The kind is not considered: a local clock value counts as universal.
    EXPECT_DOUBLE_EQ(DateTimeUtil::ToUtcMillisecondsSinceEpoch(DateTime(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Local)),
                     1000.0);
}

TEST_F(DateTimeUtilTest, LocalizedTextsFollowTheLanguagesCulture) {
    const DateTime d(2020, 1, 1, 13, 5, 0);
    struct Case {
        const char* language;
        const char* format;
        bool capitalize;
        const char* expected;
    };
    const Case cases[] = {
        {"de", "MMMM", false, "Januar"},
        {"pt-BR", "MMMM", false, "janeiro"},
        {"pt", "MMMM", false, "January"}, // no region: not in the table, so en-US
        {"zh", "MMMM", false, "January"}, // no script: likewise
        {"en", "dddd, d MMMM yyyy", false, "Wednesday, 1 January 2020"},
        {"fr", "MMMM", true, "Janvier"},
        {"ru", "d MMMM", false, "1 января"},
        {"es", "dddd", true, "Miércoles"},
        {"de", "dd/MM/yyyy HH:mm", false, "01.01.2020 13:05"},
        {"en", "'Day' d", false, "Day 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTimeUtil::ToLocalizedString(d, c.language, c.format, c.capitalize), c.expected)
            << c.language << " " << c.format;
}

TEST_F(DateTimeUtilTest, APatternNoCultureAcceptsIsLoggedThenThrown) {
    EXPECT_THROW(DateTimeUtil::ToLocalizedString(DateTime(2020, 1, 1), "de", "x", false), VumoUtils::FormatException);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "correct format"), 1);
    EXPECT_THROW(DateTimeUtil::ToLocalizedString(DateTime(2020, 1, 1), "de", "'open", false),
                 VumoUtils::FormatException);
}

} // namespace

TEST(DateTimeUtilOffsetTest, DatesBeyondTheSystemClocksYearsTakeTheOffsetOfTheirSeason) {
    auto tz = std::make_unique<engine::testing::ScopedEnv>("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
    struct Case {
        int year, month, localHour;
    };
    for (const Case& c : {Case{1, 1, 13}, Case{1, 7, 14}, Case{4038, 2, 13}, Case{9999, 7, 14}, Case{9999, 12, 13}}) {
        const DateTime utc(c.year, c.month, 15, 12, 0, 0, 0, DateTimeKind::Utc);
        const DateTime local = utc.ToLocalTime();
        EXPECT_EQ(local.Hour(), c.localHour) << c.year << "-" << c.month;
        EXPECT_EQ(local.ToUniversalTime(), utc) << c.year << "-" << c.month;
    }
    tz.reset();
    tzset();
}

TEST(DateTimeUtilOffsetTest, AnOffsetIsTheOneThatHoldsOnTheDateItself) {
    // A zone with summer time, so a winter date and a summer date have different offsets.
    auto tz = std::make_unique<engine::testing::ScopedEnv>("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
    struct Case {
        DateTime date;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {DateTime(2020, 1, 15, 12, 0, 0, 0, DateTimeKind::Local), "zzz", "+01:00"},
        {DateTime(2020, 7, 15, 12, 0, 0, 0, DateTimeKind::Local), "zzz", "+02:00"},
        {DateTime(2020, 7, 15, 12, 0, 0, 0, DateTimeKind::Unspecified), "zz", "+02"},
        {DateTime(2020, 7, 15, 12, 0, 0, 0, DateTimeKind::Local), "%K", "+02:00"},
        {DateTime(2020, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc), "zzz", "+00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTimeUtil::ToLocalizedString(c.date, "en", c.format, false), c.expected) << c.format;
    tz.reset();
    tzset();
}

} // namespace VumoUtils
