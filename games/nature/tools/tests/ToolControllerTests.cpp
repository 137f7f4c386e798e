// The tool controller: which finger drives the tool, the order of the tool's hooks through
// selection, switching, lifting and dragging in from a button, the finger handed back, and the
// screen-to-map conversions over the test island.
#include "games/nature/tools/tests/ToolsTestIsland.h"

namespace Feldra::Runtime::Nature::ToolsTesting {
namespace {

using External::Zuduze::STTouchState;
using Journal = std::vector<std::string>;

// Runs the tool controller with two tools that write each hook call into a journal, so a test can
// compare the exact sequence of calls with the one it expects. Fingers are passed in frame by
// frame with their state and Used flag set by hand, and the controller's answer is read from the
// journals, from the finger it holds and from the flags it leaves on the fingers.
class ToolControl : public ToolsScene {
protected:
    void SetUp() override {
        ToolsScene::SetUp();
        first = AddTool<JournalTool>("First");
        first->name = "first";
        second = AddTool<JournalTool>("Second");
        second->name = "second";
        Frames(1); // every component started
    }
    // Joins the journals end to end, all of the first tool's entries and then all of the second's.
    // It shows the order of calls within each tool, not the order between the two.
    Journal Both() const {
        Journal all = first->journal;
        all.insert(all.end(), second->journal.begin(), second->journal.end());
        return all;
    }
    engine::Ref<JournalTool> first, second;
};

// A finger can be taken only if it is a new press that nobody has used. All such fingers are
// marked used, though just one drives the tool, so none of them is left for another handler. A
// finger in Hold that the controller does not already own is passed over and keeps its flag, as
// the third case shows.
TEST_F(ToolControl, OfSeveralNewFreeFingersTheLastInTheListDrivesAndAllAreTaken) {
    const struct {
        const char* name;
        std::vector<std::pair<STTouchState, bool>> fingers; // state, used before the tools' turn
        int drives;                                         // index of the finger held; -1: none
        std::vector<bool> usedAfter;
    } cases[] = {
        {"two new fingers", {{STTouchState::Press, false}, {STTouchState::Press, false}}, 1, {true, true}},
        {"the later one taken by the interface",
         {{STTouchState::Press, false}, {STTouchState::Press, true}},
         0,
         {true, true}},
        {"a finger already held elsewhere",
         {{STTouchState::Hold, false}, {STTouchState::Press, false}},
         1,
         {false, true}},
        {"only a lifted finger", {{STTouchState::Release, false}}, -1, {false}},
        {"every finger used", {{STTouchState::Press, true}, {STTouchState::Press, true}}, -1, {true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tools->SelectTool(first, true);
        STTouchList fingers;
        for (size_t i = 0; i < c.fingers.size(); ++i) {
            // The finger's id is its index in the list, which lets the journal entry "first Begin
            // 1" name the finger that was chosen.
            fingers.push_back(Finger(static_cast<int>(i), Px(50, 50), c.fingers[i].first));
            fingers.back()->Used = c.fingers[i].second;
        }
        // Drops the entry written by the selection, so that only what the frame itself causes is
        // compared.
        first->journal.clear();
        Frame(fingers);
        for (size_t i = 0; i < fingers.size(); ++i) EXPECT_EQ(fingers[i]->Used, c.usedAfter[i]) << "finger " << i;
        if (c.drives < 0) {
            EXPECT_EQ(tools->touch, nullptr);
            EXPECT_EQ(first->journal, Journal{});
        } else {
            EXPECT_EQ(tools->touch, fingers[c.drives]);
            EXPECT_EQ(first->journal, Journal{"first Begin " + std::to_string(c.drives)});
            EXPECT_EQ(fingers[c.drives]->HolderLayer, 9);
        }
        // Lets go of the finger and the tool, so the next case does not start with a finger
        // already held.
        tools->Disable();
    }
}

// The frame of the press gives Begin alone, and each frame of holding gives one Continue. The
// lifted finger adds no further Continue, just a single End.
TEST_F(ToolControl, AToolBeginsContinuesAndEndsTheFrameAfterTheFingerIsLifted) {
    tools->SelectTool(first, true);
    auto finger = Finger(4, Px(50, 50), STTouchState::Press);
    Frame({finger});
    finger->State = STTouchState::Hold;
    Frame({finger});
    Frame({finger});
    finger->State = STTouchState::Release;
    Frame({finger});
    Frame({});
    EXPECT_EQ(first->journal,
              (Journal{"first Selected(user)", "first Begin 4", "first Continue 4", "first Continue 4", "first End"}));
    EXPECT_FALSE(tools->currentToolActive);
    EXPECT_EQ(tools->touch, nullptr);
}

// The controller keeps its finger through the switch, so the second tool gets a Begin for a finger
// that is in Hold and already used, which it would not take as a new one. The first tool hears
// Unselected in place of End, so a tool has to be able to stop its work from either hook.
TEST_F(ToolControl, SwitchingToolsMidFingerUnselectsWithoutEndAndBeginsTheNewToolNextFrame) {
    tools->SelectTool(first, true);
    auto finger = Finger(2, Px(50, 50), STTouchState::Press);
    Frame({finger});
    finger->State = STTouchState::Hold;
    Frame({finger});
    tools->SelectTool(second, false);
    Frame({finger});
    Frame({finger});
    EXPECT_EQ(Both(), (Journal{"first Selected(user)", "first Begin 2", "first Continue 2", "first Unselected",
                               "second Selected", "second Begin 2", "second Continue 2"}));
}

// Selecting the current tool again repeats its Selected hook without an Unselected before it, so
// that hook must bear being run twice in a row.
TEST_F(ToolControl, SelectionHooksFollowTheContract) {
    const struct {
        const char* name;
        std::vector<int> selections; // 1 first, 2 second, 0 none
        Journal journal;
    } cases[] = {
        {"the same tool again", {1, 1}, {"first Selected(user)", "first Selected(user)"}},
        {"another tool", {1, 2}, {"first Selected(user)", "first Unselected", "second Selected(user)"}},
        {"none", {1, 0}, {"first Selected(user)", "first Unselected"}},
        {"none while none", {0, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Disable comes before the journals are cleared, so whatever it makes the tools write is
        // not counted in the case. It also leaves no tool selected, which the last case depends
        // on.
        tools->Disable();
        first->journal.clear();
        second->journal.clear();
        // A 0 passes an empty reference, which means no tool.
        for (int s : c.selections)
            tools->SelectTool(s == 1 ? first : s == 2 ? second : engine::Ref<NatureTool>{}, true);
        EXPECT_EQ(Both(), c.journal);
    }
}

TEST_F(ToolControl, AFingerDraggedOutOfAButtonContinuesWithoutBegin) {
    tools->SelectTool(first, false);
    auto finger = Finger(7, Px(50, 50), STTouchState::Hold);
    finger->Used = false; // the button let it go as it handed it over
    // The drag takes hold within this call, before any frame is run. The tool is then already
    // active, so the next frame goes straight to Continue.
    tools->BeginDrag(finger);
    EXPECT_TRUE(finger->Used) << "the tool holds it: the buttons it crosses on its way out pass it by";
    EXPECT_TRUE(tools->currentToolActive);
    EXPECT_EQ(finger->HolderLayer, 9);
    Frame({finger});
    finger->State = STTouchState::Release;
    Frame({finger});
    Frame({});
    EXPECT_EQ(first->journal, (Journal{"first Selected", "first BeginDrag 7", "first Continue 7", "first End"}));
}

// With no tool selected the press stays unused and free for others. The drag and the left over tap
// must be accepted as well and simply do nothing.
TEST_F(ToolControl, WithoutAToolNothingIsTakenAndADragGoesNowhere) {
    auto finger = Finger(1, Px(50, 50), STTouchState::Press);
    Frame({finger});
    EXPECT_FALSE(finger->Used);
    tools->BeginDrag(finger);
    EXPECT_EQ(tools->touch, nullptr);
    tools->OnLeftOverRelease(finger);
    EXPECT_EQ(Both(), Journal{});
}

TEST_F(ToolControl, ReleaseTouchHandsTheFingerBackAsNewAndTheToolEnds) {
    tools->SelectTool(first, true);
    auto finger = Finger(3, Px(50, 50), STTouchState::Press);
    Frame({finger});
    // Set to Hold first, so that the return to Press checked below can only come from
    // ReleaseTouch.
    finger->State = STTouchState::Hold;
    STTouchRef back = tools->ReleaseTouch();
    ASSERT_EQ(back, finger);
    EXPECT_FALSE(finger->Used);
    EXPECT_EQ(finger->State, STTouchState::Press);
    EXPECT_EQ(tools->ReleaseTouch(), nullptr);
    // The finger is not passed in again: unused and in Press, it would count as a new one. The
    // tool's End comes from the frame alone.
    Frames(1);
    EXPECT_EQ(first->journal.back(), "first End");
}

TEST_F(ToolControl, ALeftOverTapGoesToTheCurrentTool) {
    tools->SelectTool(second, true);
    tools->OnLeftOverRelease(Finger(5, Px(10, 10), STTouchState::Release));
    EXPECT_EQ(second->journal.back(), "second LeftOver 5");
}

// Screen y becomes map z, and the height is that of the ground, so a point in the lake gives its
// bottom and not the water's surface. Padding keeps the point that far from every edge: (1, 99)
// with 5 becomes (5, 95).
TEST_F(ToolControl, ScreenPointsBecomeMapPoints) {
    const struct {
        const char* name;
        engine::Vector2 screen;
        float padding;
        engine::Vector3 safe;
    } cases[] = {
        {"on land", Px(30, 70), 0, {30, TestIsland::kLand, 70}},
        {"in the lake", Px(20, 22), 0, {20, TestIsland::kLakeBottom, 22}},
        {"padded from the edge", Px(1, 99), 5, {5, TestIsland::kLand, 95}},
        {"a padding over half the map gives the centre", Px(10, 80), 60, {50, TestIsland::kLand, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vector3 p = tools->ScreenToMapPosSafe(c.screen, c.padding);
        EXPECT_NEAR(p.x, c.safe.x, 1e-3);
        EXPECT_NEAR(p.y, c.safe.y, 1e-3);
        EXPECT_NEAR(p.z, c.safe.z, 1e-3);
    }
    island.noGround = true;
    EXPECT_EQ(tools->ScreenToMapPos(Px(30, 70)), engine::Vector3(0));
    // Padding the zero point would turn it into (5, 5), which a caller could no longer tell from a
    // real place on the map.
    EXPECT_EQ(tools->ScreenToMapPosSafe(Px(30, 70), 5), engine::Vector3(0)) << "no ground stays the zero point";
}

TEST_F(ToolControl, TheWaterPointIsTheRayOnTheWaterPlaneOrZero) {
    // Straight down: the crossing, kept 4 inside the island.
    engine::Vector3 w = tools->ScreenToMapWaterPos(Px(20, 1));
    EXPECT_NEAR(w.x, 20, 1e-3);
    EXPECT_NEAR(w.y, 0, 1e-3);
    // The finger's own point has z = 1; the margin of 4 moves it inward, while x = 20 is far
    // enough from the edges to stay.
    EXPECT_NEAR(w.z, 4, 1e-3);
    const struct {
        const char* name;
        engine::Vector3 euler;
        engine::Vector3 position;
    } cases[] = {
        {"a ray along the water", {0, 0, 0}, {50, 5, 50}},
        {"the water behind the camera", {-90, 0, 0}, {50, 5, 50}},
        {"a camera under water looking down", {90, 0, 0}, {50, -5, 50}},
    };
    // In none of these cases does the ray meet the plane at height 0 in front of the camera: it
    // runs level 5 above it, climbs away from it, or starts 5 below and goes down.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camera->transform()->SetEulerAngles(c.euler);
        camera->transform()->SetPosition(c.position);
        EXPECT_EQ(tools->ScreenToMapWaterPos(Px(50, 50)), engine::Vector3(0));
    }
}

} // namespace
} // namespace Feldra::Runtime::Nature::ToolsTesting
