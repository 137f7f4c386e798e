// The scenes' layouts as they are read: a treatment layout's places and lists from its text (read
// once, looked up many times), its refusals; and the waiting room's layout read once a visit from
// the real content and shared by every scene built from it.
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"

#include "games/animal_doctor/scenes/DoctorArt.h"
#include "games/animal_doctor/scenes/TreatmentPieces.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Pawlo {
namespace {

using TreatmentPieces::Layout;
using TreatmentPieces::Place;

// Compares the three numbers with gtest's float tolerance of four units in the last place. A
// mismatch is reported from inside this helper, so the text in what is the clue to which place
// failed.
void ExpectPlace(const Place& got, const Place& want, const std::string& what) {
    EXPECT_FLOAT_EQ(got.x, want.x) << what;
    EXPECT_FLOAT_EQ(got.y, want.y) << what;
    EXPECT_FLOAT_EQ(got.angle, want.angle) << what;
}

using TreatmentLayoutText = engine::testing::EngineFixture;

// Pins how far a bad value spreads. In "Words" only the unreadable x turns to 0 and the 2 is kept,
// while "Short" loses its 5 as well and falls back to a whole zero place. "Half" keeps its x
// because the object form fills in a missing y.
TEST_F(TreatmentLayoutText, PlacesAndListsByNameWithZeroForWhatIsMissingOrNoNumber) {
    const auto layout = Layout::FromText(R"({
        "Bowl": [1.5, -2],
        "Cup": {"x": 3, "y": 4, "angle": 30},
        "Half": {"x": 2},
        "Words": ["left", 2],
        "Short": [5],
        "Number": 9,
        "Drops": [[1, 2], {"x": -1, "y": -2, "angle": 90}, "none", [3]],
        "Empty": []
    })",
                                         "Test.json");
    ASSERT_TRUE(layout.ok());
    struct Case {
        const char* name;
        Place at;
    };
    const Case places[] = {
        {"Bowl", {1.5f, -2.0f, 0.0f}},
        {"Cup", {3.0f, 4.0f, 30.0f}},
        {"Half", {2.0f, 0.0f, 0.0f}},
        {"Words", {0.0f, 2.0f, 0.0f}},
        {"Short", {}},
        {"Number", {}},
        {"Drops", {}},
        {"Missing", {}},
    };
    // The same look-up twice gives the same place: nothing is used up by reading.
    for (int pass = 0; pass < 2; ++pass)
        for (const Case& c : places) ExpectPlace(layout.At(c.name), c.at, c.name);

    // An unreadable entry still takes its slot as a zero place, so four entries give four places
    // and later indexes don't shift.
    const auto drops = layout.List("Drops");
    // Fatal on a mismatch, since the indexing below would read past the end of a shorter list.
    ASSERT_EQ(drops.size(), 4u);
    ExpectPlace(drops[0], {1.0f, 2.0f, 0.0f}, "a point of the list");
    ExpectPlace(drops[1], {-1.0f, -2.0f, 90.0f}, "a pose of the list");
    ExpectPlace(drops[2], {}, "no place");
    ExpectPlace(drops[3], {}, "a point short of its y");
    EXPECT_EQ(layout.List("Drops").size(), 4u);
    EXPECT_EQ(layout.List("Bowl").size(), 2u) << "a point read as a list is its two numbers";
    EXPECT_TRUE(layout.List("Empty").empty());
    // "Cup" is a place in object form, which At reads but List answers with an empty list.
    EXPECT_TRUE(layout.List("Cup").empty());
    EXPECT_TRUE(layout.List("Missing").empty());
}

// The limit is inclusive: exactly kMostPlaces entries are read, one more refuses that list alone,
// and the layout as a whole stays ok.
TEST_F(TreatmentLayoutText, AListLongerThanATreatmentHoldsIsRefusedAndLoggedAndTheRestIsRead) {
    // Builds the JSON text of a list of n points whose x is their index and whose y is 1: for n =
    // 2 it gives [[0, 1],[1, 1]].
    const auto places = [](size_t n) {
        std::string list;
        for (size_t i = 0; i < n; ++i) list += (i ? ",[" : "[") + std::to_string(i) + ", 1]";
        return "[" + list + "]";
    };
    const auto layout = Layout::FromText("{\"spots\": " + places(Layout::kMostPlaces) +
                                             ", \"bones\": " + places(Layout::kMostPlaces + 1) + ", \"Bowl\": [2, 3]}",
                                         "Long.json");
    ASSERT_TRUE(layout.ok());
    // Must be fatal, because back() on an empty list is undefined.
    ASSERT_EQ(layout.List("spots").size(), Layout::kMostPlaces);
    // The x equals the index, so the last of 64 places is at x = 63, which shows that the list was
    // not cut short or reordered.
    ExpectPlace(layout.List("spots").back(), {static_cast<float>(Layout::kMostPlaces - 1), 1.0f, 0.0f}, "the last");
    EXPECT_TRUE(layout.List("bones").empty()) << "one place more than a list holds";
    // The counts are spelled out in the expected text, so a change of kMostPlaces from 64 has to
    // be made here too.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Long.json refused \"bones\": 65 places, more than 64"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "\"spots\""), 0);
    ExpectPlace(layout.At("Bowl"), {2.0f, 3.0f, 0.0f}, "a place beside the long list");
}

TEST_F(TreatmentLayoutText, TextThatIsNoLayoutIsRefusedAndLeavesEveryPlaceAtTheOrigin) {
    struct Case {
        const char* text;
        bool logged;
    };
    // Empty text is refused without a log line, the others with one. "{}" is sound JSON and still
    // no layout, and the text missing its last brace yields nothing, not even the "Bowl" that was
    // complete.
    const Case cases[] = {{"", false}, {"{}", true}, {"[1, 2]", true}, {"{\"Bowl\": [1, 2]", true}, {"Bowl", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Lines gathered for an earlier case would otherwise count as this one's refusal.
        logs.clear();
        const auto layout = Layout::FromText(c.text, "Broken.json");
        EXPECT_FALSE(layout.ok());
        ExpectPlace(layout.At("Bowl"), {}, "no place");
        EXPECT_TRUE(layout.List("Bowl").empty());
        bool refused = false;
        for (const auto& line : logs) refused |= line.message.find("Broken.json refused") != std::string::npos;
        // Checked in both directions: a log line for the empty text fails the case just as a
        // missing one does for the rest.
        EXPECT_EQ(refused, c.logged);
    }
}

class WaitingRoomLayoutHosted : public testing::HealSceneHosting {};

TEST_F(WaitingRoomLayoutHosted, TheLayoutIsReadOnceAVisitAndAMissingOneIsAskedForAgain) {
    EnterGame("Pawlo");
    ASSERT_TRUE(FramesUntil([] { return SettledOn(SceneNames::Menu); }, 60.0));
    std::string error;
    // Asked for only after the menu has settled, so the menu's own read has already taken place
    // and this ask can be answered from it.
    const auto first = DoctorArt::ReadLayout("WaitingRoom/Layout.json", error);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(first->rooms.empty());
    EXPECT_EQ(DoctorArt::ReadLayout("WaitingRoom/Layout.json", error), first) << "the menu's read is shared";

    // Each round starts with a fresh string, so the reason from the first ask cannot pass for one
    // from the second.
    for (int ask = 0; ask < 2; ++ask) {
        std::string missing;
        EXPECT_FALSE(DoctorArt::ReadLayout("WaitingRoom/NoSuchLayout.json", missing));
        EXPECT_FALSE(missing.empty()) << "the reason is given each time";
    }
}

} // namespace
} // namespace Pawlo
