// The tool base's gesture rules and the tool manager's selection, on real tools with real touch
// records: single- and multi-touch gestures over a table of frames, a handed-over touch, the end of
// a gesture on deselection, the select sound's gap, a kind that has no tool, and the station switch
// button's motion rule.
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/ToolGUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Maroki {
namespace {

// Counts what the gesture protocol hands a subclass, per touch.
class RecordingTool : public Tool {
public:
    RecordingTool() = default;
    RecordingTool(const RecordingTool& o) : Tool(o) {}
    // Keyed by the touch's address, so the test must keep its touches alive while it reads them.
    // Looking up a touch that was never counted adds it with 0, which leaves the totals unchanged.
    std::map<const STTouch*, int> starts, updates, ends;
    void OnTouchStart(STTouch& t) override { ++starts[&t]; }
    void OnTouchUpdate(STTouch& t) override { ++updates[&t]; }
    void OnTouchEnd(STTouch& t) override { ++ends[&t]; }
    int Total(const std::map<const STTouch*, int>& m) const {
        int n = 0;
        for (auto& [k, v] : m) n += v;
        return n;
    }
};

class ToolGestureTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        engine::testing::EngineFixture::SetUp();
        auto cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    }
    RecordingTool* MakeTool(bool multi, ToolType type = ToolType::Slicer) {
        auto go = engine::GameObject::Create("Tool");
        auto tool = go->AddComponent<RecordingTool>();
        // The kind and the multi-touch flag are set before Setup, as a tool would have them from
        // its data.
        tool->type = type;
        tool->multiTouchTool = multi;
        tool->Setup();
        // Keeps the tool alive behind the bare pointer. Tools are stored in the order they are
        // made, which the manager test relies on when it picks them by index.
        keep.push_back(tool);
        return tool.get();
    }
    static STTouchRef Touch(STTouchState state) {
        auto t = std::make_shared<STTouch>();
        t->State = state;
        t->Position = {100.0f, 100.0f};
        return t;
    }
    std::vector<engine::Ref<RecordingTool>> keep;
};

TEST_F(ToolGestureTest, GesturesOfSingleAndMultiTouchToolsFollowTheirTouches) {
    struct Case {
        const char* what;
        bool multi;
        bool releaseBoth; // else only the first is released
        int starts, endsAfterRelease;
    } cases[] = {
        {"single-touch: one gesture, ended only when both are up", false, true, 1, 1},
        {"single-touch: one touch up, the gesture goes on", false, false, 1, 0},
        {"multi-touch: a gesture per touch, each ended by its own", true, false, 2, 1},
        {"multi-touch: both up, both end", true, true, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingTool* tool = MakeTool(c.multi);
        auto a = Touch(STTouchState::Press), b = Touch(STTouchState::Press);
        // Both presses arrive in one call. A single-touch tool reports a start for the first only,
        // giving a total of 1; a multi-touch tool reports one for each, giving 2.
        tool->OnTouch({a, b}, 1.0f / 60.0f);
        EXPECT_TRUE(a->Used && b->Used) << "both presses are taken";
        EXPECT_EQ(tool->Total(tool->starts), c.starts);
        EXPECT_EQ(tool->starts[a.get()], 1);
        a->State = b->State = STTouchState::Hold;
        // The empty list means no new touches, not that the fingers are up: the tool keeps the
        // records it took and reads their state from them.
        tool->OnTouch({}, 1.0f / 60.0f);
        EXPECT_EQ(tool->updates[a.get()], 1) << "every held touch is updated";
        EXPECT_EQ(tool->updates[b.get()], 1);
        EXPECT_EQ(tool->GetUsedTouch(), b) << "the most recent touch drives the action";
        a->State = STTouchState::Release;
        if (c.releaseBoth) b->State = STTouchState::Release;
        tool->OnTouch({}, 1.0f / 60.0f);
        // With only the first touch released, a single-touch tool has 0 ends because the second
        // still carries the gesture, while a multi-touch tool has 1.
        EXPECT_EQ(tool->Total(tool->ends), c.endsAfterRelease);
        EXPECT_EQ(tool->HasTouch(), !c.releaseBoth);
    }
}

TEST_F(ToolGestureTest, AHandedOverTouchIsRefusedByABusySingleTouchToolAndDeselectEndsOnce) {
    RecordingTool* tool = MakeTool(false);
    auto a = Touch(STTouchState::Press), b = Touch(STTouchState::Press);
    tool->OnTouchPassedFromElsewhere(a, 0.016f);
    EXPECT_TRUE(a->Used);
    // A handed-over touch must leave a busy single-touch tool as it was. Used stays false, so the
    // touch is still free for another taker.
    tool->OnTouchPassedFromElsewhere(b, 0.016f);
    EXPECT_FALSE(b->Used) << "refused: neither used nor started";
    EXPECT_EQ(tool->Total(tool->starts), 1);
    auto c = Touch(STTouchState::Press);
    // An ordinary press is treated differently from a handed-over one: it joins the held touches
    // even while a gesture runs, making two.
    tool->OnTouch({c}, 0.016f);
    ASSERT_EQ(tool->HeldTouches().size(), 2u);
    tool->Deselect();
    // Two touches are held but a single-touch tool has one gesture, so there is one end, and every
    // held touch is dropped with it.
    EXPECT_EQ(tool->Total(tool->ends), 1);
    EXPECT_EQ(tool->ends[a.get()], 1) << "ended with the first held touch";
    EXPECT_FALSE(tool->HasTouch());
    EXPECT_EQ(tool->GetTouch(5), nullptr);
}

TEST_F(ToolGestureTest, TheManagerSelectsByKindAndAKindWithoutAToolLeavesNoneSelected) {
    auto go = engine::GameObject::Create("Tools");
    RecordingTool* none = MakeTool(false, ToolType::None);
    RecordingTool* knife = MakeTool(false, ToolType::Slicer);
    auto manager = go->AddComponent<ToolManager>();
    // The None tool comes first and the knife second, in the order they were made above.
    manager->tools = {keep[0], keep[1]};
    manager->SelectTool(ToolType::Slicer);
    EXPECT_EQ(manager->selectedTool(), knife);
    EXPECT_TRUE(knife->IsSelected());
    auto held = Touch(STTouchState::Press);
    manager->OnTouch({held});
    EXPECT_TRUE(manager->HasTouch());
    EXPECT_EQ(manager->FirstTouch(), held);
    // None is a kind with a real tool here, so this is an ordinary change: the knife's held
    // gesture ends once and the other tool becomes the selected one.
    manager->SelectTool(ToolType::None);
    EXPECT_FALSE(knife->IsSelected()) << "the knife is deselected";
    EXPECT_EQ(knife->Total(knife->ends), 1);
    EXPECT_EQ(manager->selectedTool(), none);
    // No tool in the list has this kind. The manager then points at nothing while the earlier tool
    // still calls itself selected, so the two answers can differ.
    manager->SelectTool(ToolType::Photo);
    EXPECT_FALSE(manager->HasTool());
    EXPECT_TRUE(none->IsSelected()) << "a kind with no tool does not deselect the previous one";
    manager->OnTouch({Touch(STTouchState::Press)}); // reaches no tool
    // Called with no tool selected, which must be harmless and leave no touch behind.
    manager->ReleaseTool();
    EXPECT_FALSE(manager->HasTouch());
    EXPECT_EQ(manager->FirstTouch(), nullptr);
}

TEST_F(ToolGestureTest, AStationSwitchButtonSelectsOnItsMotions) {
    // Each motion is a bit, so a button's mask can combine several; the vertical case joins up and
    // down.
    const int right = MotionBit(Motion::SwipeRight), left = MotionBit(Motion::SwipeLeft), tap = MotionBit(Motion::Tap),
              both = MotionBit(Motion::SwipeUp) | MotionBit(Motion::SwipeDown);
    struct Case {
        const char* what;
        int mask;
        // Going by the rows: a sideways flag, an up-or-down flag, the signed amounts along x and
        // y, and whether a tap landed on the button.
        SwitchMotion m;
        bool selects;
    } cases[] = {
        {"a rightward swipe with SwipeRight", right, {true, false, 5.0f, 0.0f, false}, true},
        {"a leftward swipe with SwipeRight alone also switches", right, {true, false, -5.0f, 0.0f, false}, true},
        {"a rightward swipe with SwipeLeft alone does not", left, {true, false, 5.0f, 0.0f, false}, false},
        {"a tap on the button", tap, {false, false, 0.0f, 0.0f, true}, true},
        {"a tap beside it", tap, {false, false, 0.0f, 0.0f, false}, false},
        {"a vertical swipe with both vertical motions", both, {false, true, 0.0f, 4.0f, false}, true},
        {"a horizontal swipe with only vertical motions", both, {true, false, 4.0f, 0.0f, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rule depends only on the mask and the motion, so no station or button object is
        // built.
        EXPECT_EQ(SwitchMotion::Selects(c.mask, c.m), c.selects);
    }
}

} // namespace
} // namespace Maroki
