// The play statistics: the station report's 76 pairs in order, the plate keys there from the
// start, the frying bands, the reactions, the sink's first-value rule, and the reset after a report.
#include "games/sushi/counter/Tracking.h"

#include "games/sushi/base/Statics.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

// Drives the static Tracking state by hand and reads back what it would send. Because that state
// outlives a test, the fixture resets it before and after, and puts its own clock in place of the
// real one. A typical test enters a station, registers uses, moves the clock, leaves, and then
// looks at LastPairs for order and LastParameters for values by key.
class TrackingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        // The lambda captures the fixture, so it is valid no longer than the test object. Adding
        // to clock is how a test lets time pass.
        Tracking::now = [this] { return clock; };
    }
    void TearDown() override { ResetStatics(); }
    Tracking::Clock::time_point clock{};
};

TEST_F(TrackingTest, AStationVisitReportsSeventySixPairsInOrderThenStartsAgain) {
    Tracking::activeCharacterName = [] { return std::string("Character_B"); };
    Tracking::OnStationEnter(StationType::Serving);
    EXPECT_EQ(Tracking::LastParameters().at("Station Name"), "Serving");
    Tracking::RegisterFoodTypeUsage(FoodType::TUNA);
    Tracking::RegisterFoodTypeUsage(FoodType::TUNA);
    Tracking::RegisterCondimentTypeUsage(Tracking::CondimentType::Ketchup);
    Tracking::TrackPlateUse(7);
    Tracking::LogPhotoTaken();
    Tracking::condimentsView = true;
    Tracking::TrackedPlayerActions[Tracking::PlayerActions::IngredientPosition] = "Yes";
    // 12125 ms is 12.125 s, which a binary float holds exactly, so two decimals meet a true tie
    // and not a value slightly to one side.
    clock += std::chrono::milliseconds(12125);
    Tracking::OnStationExit(StationType::Serving);

    const auto& pairs = Tracking::LastPairs();
    // Keys and values alternate in one flat list: pair i has its key at 2 * i and its value at 2 *
    // i + 1. The size is asserted, not merely expected, because the loop below reads up to index
    // 150.
    ASSERT_EQ(pairs.size(), 2u * Tracking::kReportPairs);
    EXPECT_EQ(Tracking::LastParameters().size(), static_cast<size_t>(Tracking::kReportPairs)) << "every key once";
    // TrackPlateUse(7) above must show up at pair 54: plate 0 sits at pair 47, and 47 + 7 = 54.
    const std::vector<std::pair<size_t, std::string>> keysAt = {
        {0, "Station Name"}, {1, "Duration"},      {2, "Tuna"},          {33, "Bread Sheet"},   {34, "Ricer"},
        {41, "Hot Sauce"},   {47, "Round Small"},  {54, "Round Rough"},  {55, "Rotate Plate"},  {58, "Character Name"},
        {59, "Unsure"},      {60, "Indiffrent"},   {67, "Frying Pan Level 1"}, {72, "Condiments View"}, {75, "Photo"}};
    for (const auto& [index, key] : keysAt) EXPECT_EQ(pairs[2 * index], key) << "pair " << index;
    const auto& p = Tracking::LastParameters();
    EXPECT_EQ(p.at("Duration"), "12.12") << "12.125 s: the tie goes to the even hundredth";
    EXPECT_EQ(p.at("Tuna"), "2") << "the entry made every key: both uses count";
    EXPECT_EQ(p.at("Ketchup"), "1");
    EXPECT_EQ(p.at("Round Rough"), "1");
    EXPECT_EQ(p.at("Positioning"), "Yes");
    EXPECT_EQ(p.at("Character Name"), "Character_B");
    EXPECT_EQ(p.at("Condiments View"), "Yes");
    EXPECT_EQ(p.at("Photo"), "1");

    // After the report every count is 0 and every action "No".
    EXPECT_EQ(Tracking::TrackedFoodUses.at(FoodType::TUNA), 0);
    // The key must survive the reset as well, since at() throws on a missing one.
    EXPECT_EQ(Tracking::TrackedPlates.at(7), 0);
    EXPECT_EQ(Tracking::TrackedPlayerActions.at(Tracking::PlayerActions::IngredientPosition), "No");
    EXPECT_EQ(Tracking::photo, 0);
    EXPECT_FALSE(Tracking::condimentsView);
}

TEST_F(TrackingTest, PlateKeysExistFromTheStartAndAnotherStationsExitReportsNothing) {
    for (int i = 0; i < Tracking::kPlateCount; ++i) EXPECT_EQ(Tracking::TrackedPlates.count(i), 1u) << i;
    Tracking::nrOfPresentationPlates = 3; // the switcher says fewer: the report's keys still exist
    Tracking::PopulateDictionary();
    EXPECT_EQ(Tracking::TrackedPlates.count(5), 1u);
    Tracking::TrackPlateUse(5);
    EXPECT_EQ(Tracking::TrackedPlates.at(5), 1) << "a hand-over before any station entry counts";

    // The visit starts at one type and ends at another on purpose.
    Tracking::OnStationEnter(StationType::Fridge);
    clock += std::chrono::seconds(3);
    Tracking::OnStationExit(StationType::Serving);
    EXPECT_TRUE(Tracking::LastPairs().empty()) << "no report for another type";
    EXPECT_FALSE(Tracking::currentStation.has_value());
    EXPECT_EQ(Tracking::stationEnterTime, clock) << "the clock restarts";
}

TEST_F(TrackingTest, FoodUsesBeforeTheFirstEntryStoreZeroAndCountAfter) {
    // Emptying the map gives the state before an entry has filled it. The first use then makes the
    // key with 0, and the same call after the entry raises it to 1.
    Tracking::TrackedFoodUses.clear();
    Tracking::RegisterFoodTypeUsage(FoodType::SALMON);
    EXPECT_EQ(Tracking::TrackedFoodUses.at(FoodType::SALMON), 0);
    Tracking::OnStationEnter(StationType::Cutting);
    Tracking::RegisterFoodTypeUsage(FoodType::SALMON);
    EXPECT_EQ(Tracking::TrackedFoodUses.at(FoodType::SALMON), 1);
}

TEST_F(TrackingTest, FryingLevelsFallIntoTheirBands) {
    // Band 0 takes what lies outside the bands: 0, a negative level, 1.2 and NaN, which compares
    // false with everything.
    const struct {
        float level;
        int band;
    } cases[] = {{0.37f, 1}, {0.87f, 3}, {1.0f, 4}, {1.2f, 0}, {0.0f, 0}, {0.5f, 2}, {-1.0f, 0}, {NAN, 0}};
    for (const auto& c : cases) {
        // Cleared for each case, so the 1 must come from this level.
        Tracking::FryingLevels.fill(0);
        Tracking::TrackFryingLevel(c.level);
        EXPECT_EQ(Tracking::FryingLevels[static_cast<size_t>(c.band)], 1) << c.level;
    }
}

TEST_F(TrackingTest, AReactionCountsEachOfItsThreeParts) {
    using R = Tracking::AllCharacterReactions;
    Tracking::RegisterFoodReaction(R::Love, R::Spicy, R::Happy);
    // Happy stands in the first place and Love in the third, the reverse of the call above. If
    // position did not matter, both would reach 2.
    Tracking::RegisterFoodReaction(R::Happy, std::nullopt, R::Love); // neither counts in its place
    for (R r : {R::Love, R::Spicy, R::Happy}) EXPECT_EQ(Tracking::TrackedCharacterReactions.at(r), 1);
}

TEST_F(TrackingTest, PairsKeepTheFirstValueOfAKeyAndDropALoneLastKey) {
    GamesKit::TrackingSink::Parameters dict;
    // Five strings make two pairs and a rest: the second "a" does not overwrite "1", and "b" has
    // no value to go with it.
    Tracking::InsertPairsIntoDict(dict, {"a", "1", "a", "2", "b"});
    EXPECT_EQ(dict, (GamesKit::TrackingSink::Parameters{{"a", "1"}}));
    Tracking::SendEvent("x", {"k", "v"});
    Tracking::SendEvent("y");
    EXPECT_TRUE(Tracking::LastParameters().empty()) << "each event starts afresh";
}

} // namespace
} // namespace Maroki
