// The pots' growth rule and the potted form's reader: a level takes twice as long as the one
// before (30 s, then 60 s, ..., at most a day), time away is caught up with the remainder carried
// into the next level, a level is earned only strictly past its time, nothing passes the column's
// maximum, elapsed time never overflows and a future timestamp grows nothing; the maximum never
// divides by a zero middle height; the form's numbers are range-checked and its pattern read in turn.
#include "games/plant_lab/plants/Pot.h"
#include "games/plant_lab/plants/PottedPlantForm.h"
#include "games/plant_lab/plants/PottedPlantManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Gruvio {
namespace {

// Runs tables of plain numbers through the growth arithmetic, the pattern lookup and the meter's
// dial, and feeds hand-written JSON to the form and clip readers. Times, heights and scales are
// passed in as arguments, so no test waits on a clock or builds a pot. Each table loop sets a
// SCOPED_TRACE, so a failure names its row and the remaining rows still run. The tests share
// nothing but the two integer limits below and can run in any order.
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

TEST(PottedGrowth, EachLevelTakesTwiceTheOneBeforeUpToADay) {
    struct Case {
        int level;
        std::int64_t seconds;
    };
    // The first row names its type so that the list can be deduced as Cases; the bare braces after
    // it rely on that. Level 11 is the last below the cap: 30 × 2^11 = 61440, while level 12 would
    // be 122880 and is held to 86400. Level 1000000 would overflow if the doubling were carried
    // out in full, and a level below 0 counts as level 0.
    for (const Case c :
         {Case{0, 30}, {1, 60}, {2, 120}, {11, 61440}, {12, 86400}, {40, 86400}, {1000000, 86400}, {-3, 30}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(PottedGrowth::SecondsToGrowToNextLevel(c.level), c.seconds);
    }
}

TEST(PottedGrowth, TimeAwayEarnsLevelsAndCarriesTheRemainder) {
    struct Case {
        const char* what;
        int level;
        std::int64_t elapsed;
        int maxLevel;
        int gained;
        std::int64_t remainder;
    };
    // In the first row 92 is more than 30, which leaves 62, and 62 is more than 60, which leaves
    // 2. At the maximum the unspent time is handed back whole: five levels cost 930 s and the rest
    // of the 1000000000 stays in the remainder.
    const Case cases[] = {
        {"92 s from level 0: two levels, 2 s over", 0, 92, 20, 2, 2},
        {"90 s from level 0: one level, 60 s over (60 is not less than 60)", 0, 90, 20, 1, 60},
        {"exactly 60 s at level 1 is not enough", 1, 60, 20, 0, 60},
        {"61 s at level 1 is", 1, 61, 20, 1, 1},
        {"nothing past the maximum", 0, 1000000000, 5, 5, 1000000000 - (30 + 60 + 120 + 240 + 480)},
        {"at the maximum nothing more", 5, 100000, 5, 0, 100000},
        {"from level 12 every level is a day", 12, 3 * 86400 + 5, 40, 3, 5},
        {"a negative elapsed earns nothing", 3, -500, 20, 0, 0},
        {"a huge elapsed stops at the maximum", 0, kMax64, 30, 30, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto earned = PottedGrowth::LevelsEarned(c.level, c.elapsed, c.maxLevel);
        EXPECT_EQ(earned.gained, c.gained);
        // A remainder of -1 in the table means "not compared"; such a row still has to pass the
        // check below that the remainder is not negative.
        if (c.remainder >= 0) {
            EXPECT_EQ(earned.remainder, c.remainder);
        }
        EXPECT_GE(earned.remainder, 0);
    }
}

TEST(PottedGrowth, ElapsedTimeSaturatesAndAFutureTimestampGrowsNothing) {
    const std::int64_t now = 63900000000; // a day in 2026, seconds since 0001-01-01
    struct Case {
        const char* what;
        std::int64_t then;
        std::int64_t elapsed;
    };
    // For the lowest 64-bit value, now - then does not fit and must stop at kMax64, since signed
    // overflow is undefined. A plain negative timestamp is still subtracted exactly: now - (-now)
    // is 2 * now.
    for (const Case c : {Case{"an hour ago", now - 3600, 3600},
                         {"never grown (0)", 0, now},
                         {"in the future", now + 50, 0},
                         {"now", now, 0},
                         {"far below zero", kMin64, kMax64},
                         {"a large day offset", -now, 2 * now}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PottedGrowth::ElapsedSince(c.then, now), c.elapsed);
    }
}

TEST(PottedGrowth, TheTallestColumnNeverDividesByAZeroMiddle) {
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        float room, bottom, top, middle, scale;
        int most;
    };
    // The lily's 20 is the whole middles that fit plus the two ends: 4 - 0.30 - 0.34 = 3.36, and
    // 3.36 / 0.18 = 18.7, so 18 + 2. At scale 2 every height doubles: (4 - 1.28) / 0.36 = 7.6, so
    // 7 + 2 = 9. Unusable input comes down to the two ends alone, and 1002 is a ceiling of 1000
    // middles plus those ends.
    const Case cases[] = {
        {"the lily in the lab", 4.0f, 0.30f, 0.34f, 0.18f, 1.0f, 20},
        {"a wider silhouette", 4.0f, 0.30f, 0.34f, 0.18f, 2.0f, 9},
        {"a zero middle", 4.0f, 0.3f, 0.3f, 0.0f, 1.0f, 2},
        {"a zero scale", 4.0f, 0.3f, 0.3f, 0.2f, 0.0f, 2},
        {"not a number", nan, 0.3f, 0.3f, 0.2f, 1.0f, 2},
        {"no room above the pot", 0.2f, 0.3f, 0.3f, 0.2f, 1.0f, 2},
        {"a tiny middle stays bounded", 4.0f, 0.3f, 0.3f, 1e-30f, 1.0f, 1002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PottedGrowth::MaxGrowHeight(c.room, c.bottom, c.top, c.middle, c.scale), c.most);
    }
}

TEST(PottedPlantForm, ThePatternChoosesTheMiddleTemplatesInTurn) {
    struct Case {
        const char* pattern;
        int n, count;
        std::optional<int> entry;
    };
    // The entry is picked by n modulo the number of entries, then wrapped into 0 to count - 1: "3"
    // with 2 templates gives 1, and "-1" with 3 gives 2. An entry that is not a number, is empty
    // or is too large gives no value, without spoiling its neighbours: "a,1" still answers 1 for n
    // = 1.
    for (const Case c : {Case{"0,1", 0, 2, 0},
                         {"0,1", 1, 2, 1},
                         {"0,1", 2, 2, 0},
                         {"0, 1", 3, 2, 1},
                         {"3", 0, 2, 1},
                         {"-1", 0, 3, 2},
                         {"a,1", 0, 2, std::nullopt},
                         {"a,1", 1, 2, 1},
                         {"", 0, 2, std::nullopt},
                         {"1,", 1, 2, std::nullopt},
                         {"99999999999999999999", 0, 2, std::nullopt},
                         {"0,1", 0, 0, std::nullopt}}) {
        SCOPED_TRACE(std::string(c.pattern) + " #" + std::to_string(c.n));
        EXPECT_EQ(PottedPlantForm::PatternEntry(c.pattern, c.n, c.count), c.entry);
    }
}

TEST(PottedPlantForm, BadNumbersKeepTheirDefaultsOrAreClampedAndModellessTemplatesDrop) {
    PottedPlantForm form;
    auto templates = nlohmann::json::array();
    for (int i = 0; i < 100; ++i) templates.push_back({{"model", "M" + std::to_string(i)}, {"height", 0.2}});
    // The templates come in both accepted shapes: under a "templates" key for the bottom, as a
    // bare array for the top. Of the bottom's four entries only "B" has a usable model; the bare 7
    // is dropped like the others.
    form.Deserialize(nlohmann::json::parse(R"({
      "bottom": {"templates": [{"model": "B", "height": -4}, {"height": 0.3}, {"model": ""}, 7]},
      "top": [{"model": "T", "height": 1e30}],
      "segmentStructureModifier": {"pattern": 12},
      "silhouetteModifier": {"approximateScale": "big"},
      "swayModifier": {"horizontal": {"strength": 1e9, "affectedSegments": -3}}
    })"));
    // A second read that names only the middle must leave the bottom and top of the first read in
    // place, as the checks below look at all three.
    form.Deserialize({{"middle", {{"templates", templates}}}});
    // ASSERT rather than EXPECT, because the next check indexes the first template and must not
    // run on an empty list.
    ASSERT_EQ(form.bottom.templates.size(), 1u) << "the templates without a model are dropped";
    EXPECT_EQ(form.bottom.templates[0].height, PottedPlantForm::kMinHeight) << "a height is never 0 or less";
    EXPECT_EQ(form.top.templates[0].height, PottedPlantForm::kMaxHeight);
    EXPECT_EQ(form.middle.templates.size(), static_cast<std::size_t>(PottedPlantForm::kMaxTemplates));
    EXPECT_EQ(form.pattern, "");
    EXPECT_EQ(form.silhouetteScale, 1.0f);
    EXPECT_EQ(form.swayHorizontal.strength, 10.0f);
    // The field is unsigned, so -3 has to be clamped before conversion or it would wrap to a huge
    // count.
    EXPECT_EQ(form.swayHorizontal.affectedSegments, 0u);
    EXPECT_TRUE(form.IsComplete());

    PottedPlantSegmentAnimations clips;
    clips.Deserialize(
        nlohmann::json::parse(R"({"clips": {"Grow": {"length": 0}, "Poke": {"length": 1e9, "swell": "x"}}})"));
    EXPECT_EQ(clips.Get("Grow").length, 0.0f) << "a zero length is kept: the clip is taken at its end";
    EXPECT_EQ(clips.Get("Poke").length, PottedPlantSegmentAnimations::kMaxLength);
    EXPECT_EQ(clips.Get("Poke").swell, PottedPlantSegmentAnimations::Clip{}.swell);
    EXPECT_EQ(clips.Get("Missing"), PottedPlantSegmentAnimations::Clip{});
}

TEST(PottedPlantMeter, TheDialTurnsWithTheNearestPotsProgress) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double elapsed, interval;
        float angle;
    };
    // The angle is 360 × elapsed / interval held to 0 to 360, so 30 of 60 s gives 180. The first
    // row divides -inf by inf, which is not a number; it must come out as 0, and a NaN result
    // would fail because it equals nothing.
    for (const Case c : {Case{-inf, inf, 0.0f},
                         {10.0, 0.0, 0.0f},
                         {30.0, 60.0, 180.0f},
                         {100.0, 60.0, 360.0f},
                         {-5.0, 60.0, 0.0f},
                         {std::nan(""), 60.0, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.elapsed) + "/" + std::to_string(c.interval));
        EXPECT_FLOAT_EQ(PottedPlantMeter::DialAngle(c.elapsed, c.interval), c.angle);
    }
}

} // namespace
} // namespace Gruvio
