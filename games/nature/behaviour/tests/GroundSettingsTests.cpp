// The ground behaviours' section readers: what the asset gives is taken, and every value that is
// missing keeps its default while every unusable one (a wrong kind, out of range, a window that
// ends before it starts) is named and keeps its default too.
#include "games/nature/behaviour/BeaverBehaviour.h"
#include "games/nature/behaviour/TerrestrialBehaviour.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Feldra::Runtime::Nature {
namespace {

using nlohmann::json;

// Each row is parsed into a behaviour built on the stack, with no game object or scene, and then
// judged twice: by the number of problems reported and by a predicate over the resulting fields.
TEST(GroundSettings, TheTerrestrialSectionIsTakenAndItsBadValuesKeepTheirDefaults) {
    // Never read into, so it holds the class's own initial values. Rows compare against it instead
    // of literals, so a changed default needs no edit here.
    const TerrestrialBehaviour defaults;
    struct Case {
        const char* what;
        const char* section;
        // The exact number of entries expected in the list, so a bad value reported twice fails
        // the row just as an unreported one does.
        int problems;
        // Checked after reading.
        bool (*holds)(const TerrestrialBehaviour& b, const TerrestrialBehaviour& d);
    };
    const Case cases[] = {
        {"every value read",
         R"({"SwimAnimation": "fox_swim", "IdleSwimingAnimation": "fox_idleSwim", "EatHappyAnimation": "fox_eatHappy",
             "EatHappyChewRange": [0.2, 0.9], "EatVeryHappyChewRange": [0.4, 1.1], "EatSadReactionTime": 0.7,
             "RunAnimationSpeed": 1.3, "PlayPeriodRange": [4, 8], "PlayDurationRange": [3, 6], "PlayProbability": 0.5,
             "ChaseDurationRange": [4, 7], "ChasePeriodRange": [6, 12], "EatPeriodRange": [8, 16],
             "checkForFoodPeriod": 0.3, "MovementDurationRange": [8, 14], "MovementPeriodRange": [3, 6]})",
         0,
         [](const TerrestrialBehaviour& b, const TerrestrialBehaviour&) {
             // These floats are compared exactly, so the reader has to give the same float as the
             // literal: 0.7 in the JSON must become 0.7f.
             return b.swimAnimationName == "fox_swim" && b.idleSwimingAnimationName == "fox_idleSwim" &&
                    b.eatHappyAnimationName == "fox_eatHappy" && b.EatHappyChewRange == engine::Vector2(0.2f, 0.9f) &&
                    b.EatVeryHappyChewRange == engine::Vector2(0.4f, 1.1f) && b.EatSadReactionTime == 0.7f &&
                    b.RunAnimationSpeed == 1.3f && b.PlayProbability == 0.5f &&
                    b.EatPeriodRange == engine::Vector2(8, 16) && b.checkForFoodPeriod == 0.3f &&
                    b.MovementDurationRange == engine::Vector2(8, 14) && b.ChasePeriodRange == engine::Vector2(6, 12);
         }},
        {"nothing given keeps everything", "{}", 0,
         [](const TerrestrialBehaviour& b, const TerrestrialBehaviour& d) {
             // An absent key is not a problem: the count stays 0 and the clip name stays empty.
             return b.EatHappyChewRange == d.EatHappyChewRange && b.PlayProbability == d.PlayProbability &&
                    b.swimAnimationName.empty();
         }},
        {"a chew window that ends before it starts", R"({"EatHappyChewRange": [0.9, 0.2]})", 1,
         [](const TerrestrialBehaviour& b, const TerrestrialBehaviour& d) {
             return b.EatHappyChewRange == d.EatHappyChewRange;
         }},
        {"a probability over 1", R"({"PlayProbability": 2})", 1,
         [](const TerrestrialBehaviour& b, const TerrestrialBehaviour& d) {
             return b.PlayProbability == d.PlayProbability;
         }},
        {"a negative meal interval", R"({"EatPeriodRange": [-1, 5]})", 1,
         [](const TerrestrialBehaviour& b, const TerrestrialBehaviour& d) {
             // The pair is in order (-1 before 5), so it is the negative lower end that gets it
             // refused, not the ordering.
             return b.EatPeriodRange == d.EatPeriodRange;
         }},
        {"a range of one number", R"({"MovementDurationRange": [3]})", 1,
         [](const TerrestrialBehaviour& b, const TerrestrialBehaviour& d) {
             return b.MovementDurationRange == d.MovementDurationRange;
         }},
        {"words for numbers and a number for a clip", R"({"RunAnimationSpeed": "fast", "SwimAnimation": 3})", 2,
         [](const TerrestrialBehaviour& b, const TerrestrialBehaviour& d) {
             // Each bad value is reported separately, hence two problems from one section.
             return b.RunAnimationSpeed == d.RunAnimationSpeed && b.swimAnimationName.empty();
         }},
        {"a number past any float", R"({"checkForFoodPeriod": 1e40})", 1,
         [](const TerrestrialBehaviour& b, const TerrestrialBehaviour& d) {
             // 1e40 fits a double, so the JSON parses, but it is past the largest float (about
             // 3.4e38) and has to be caught before it is narrowed.
             return b.checkForFoodPeriod == d.checkForFoodPeriod;
         }},
        {"a section that is no object", "[1, 2]", 1,
         [](const TerrestrialBehaviour& b, const TerrestrialBehaviour& d) {
             // A section of the wrong shape is one problem as a whole, not one for each setting.
             // The null row below counts as no section and reports nothing.
             return b.PlayProbability == d.PlayProbability;
         }},
        {"no section at all", "null", 0, [](const TerrestrialBehaviour&, const TerrestrialBehaviour&) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new behaviour and a new list for each row, so that neither a value nor a problem from
        // an earlier row can carry over.
        TerrestrialBehaviour b;
        std::vector<std::string> problems;
        // json::parse throws on malformed text, so every row must be valid JSON even where its
        // content is unusable.
        b.ReadTerrestrialSettings(json::parse(c.section), problems);
        // A wrong count does not end the row: the fields are still checked below.
        EXPECT_EQ(static_cast<int>(problems.size()), c.problems);
        EXPECT_TRUE(c.holds(b, defaults));
    }
}

TEST(GroundSettings, TheBeaverSectionIsTakenAndItsBadValuesKeepTheirDefaults) {
    // Declared before the table because the rows copy their expected values from it.
    const BeaverBehaviour defaults;
    struct Case {
        const char* section;
        int problems;
        engine::Vector2 below, over;
        float diveSpeed;
        const char* dive;
    };
    // In the second row the two negative values make two problems, while the missing
    // TimeOverWaterInterval adds none and keeps its default.
    const Case cases[] = {
        {R"({"TimeBellowWaterInterval": [2, 4], "TimeOverWaterInterval": [3, 6], "DiveAnimation": "beaver_dive",
             "DiveAnimationSpeed": 0.6, "SwimUpAnimationSpeed": 0.9})",
         0,
         {2, 4},
         {3, 6},
         0.6f,
         "beaver_dive"},
        {R"({"TimeBellowWaterInterval": [-2, 4], "DiveAnimationSpeed": -1})", 2, defaults.TimeBellowWaterInterval,
         defaults.TimeOverWaterInterval, defaults.DiveAnimationSpeed, ""},
        {R"({"TimeOverWaterInterval": "long", "DiveAnimation": false})", 2, defaults.TimeBellowWaterInterval,
         defaults.TimeOverWaterInterval, defaults.DiveAnimationSpeed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        BeaverBehaviour b;
        std::vector<std::string> problems;
        // Only the beaver's own reader runs here, so the count holds no problems from the
        // terrestrial settings.
        b.ReadBeaverSettings(json::parse(c.section), problems);
        EXPECT_EQ(static_cast<int>(problems.size()), c.problems);
        EXPECT_EQ(b.TimeBellowWaterInterval, c.below);
        EXPECT_EQ(b.TimeOverWaterInterval, c.over);
        // Unlike the exact comparisons above, this allows a few units of rounding in the last
        // place.
        EXPECT_FLOAT_EQ(b.DiveAnimationSpeed, c.diveSpeed);
        EXPECT_EQ(b.diveAnimationName, c.dive);
    }
}

} // namespace
} // namespace Feldra::Runtime::Nature
