// The tool base's feedback on real tools: the select sound's gap and its rule of playing only on the
// change to selected, and the finger trail that jumps to a new gesture's finger, hidden for that
// first update, instead of streaking from where the last gesture ended.
#include "games/sushi/tools/Tool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <vector>

namespace Maroki {
namespace {

// A tool that shows where its last action update put the finger.
class FeedbackTool : public Tool {
public:
    FeedbackTool() = default;
    FeedbackTool(const FeedbackTool& o) : Tool(o) {}
    // Before any action exists this gives the world origin, so a distance measured against it only
    // means something once a gesture has had an update.
    engine::Vector3 FingerWorld() const { return _toolAction ? _toolAction->touchWorldPos : engine::Vector3{0.0f}; }
};

class ToolFeedbackTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        engine::testing::EngineFixture::SetUp();
        auto cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        // Stands in for real playback: it counts only calls that carry an effect and hands back an
        // empty source, so callers get no source to work with. The lambda holds this fixture's
        // address.
        ToolHooks::Get().playEffect = [this](const engine::Ref<SAEffect>& e, float, float, float) {
            if (e) ++selectSounds;
            return engine::Ref<SASource>();
        };
    }
    void TearDown() override {
        // The hooks object is shared and outlives the fixture. Left in place, the lambda would add
        // to a counter in a destroyed object.
        ToolHooks::Get().playEffect = nullptr;
        engine::testing::EngineFixture::TearDown();
    }
    FeedbackTool* MakeTool() {
        auto go = engine::GameObject::Create("Tool");
        auto tool = go->AddComponent<FeedbackTool>();
        // The kind, sound and trail template are filled in before Setup, so that they are there
        // when it runs.
        tool->type = ToolType::Slicer;
        tool->toolSelectSound = engine::ScriptableObject::CreateInstance<SAEffect>();
        tool->toolTrailTemplate = engine::GameObject::Create("Trail");
        tool->Setup();
        // The caller gets a bare pointer; this reference keeps the tool alive behind it until the
        // fixture goes.
        keep.push_back(tool);
        return tool.get();
    }
    static STTouchRef Touch(float x, float y) {
        auto t = std::make_shared<STTouch>();
        t->State = STTouchState::Press;
        // Both positions start equal, so a new touch carries no movement into its first update.
        t->Position = t->PrevPosition = {x, y};
        return t;
    }
    int selectSounds = 0;
    std::vector<engine::Ref<FeedbackTool>> keep;
};

TEST_F(ToolFeedbackTest, TheSelectSoundPlaysOnlyOnTheChangeToSelectedAndNotTwiceWithinItsGap) {
    FeedbackTool* tool = MakeTool();
    Frames(60); // a second of engine time: the gap since set-up has passed
    struct Step {
        const char* what;
        double waitSeconds; // engine time stepped before the step
        bool deselectFirst;
        // A running total, not the count for this step. The waits add up from the first sound:
        // 0.1, then 0.5, 0.75 and 0.9 s. The last reselection comes only 0.15 s after a silent one
        // and still sounds, so silent selections do not restart the gap.
        int soundsAfter;
    } steps[] = {
        {"the first selection after the gap sounds", 0.0, false, 1},
        {"selecting the selected tool again is silent", 0.1, false, 1},
        {"reselected 0.5 s after the sound: still within the gap", 0.4, true, 1},
        {"reselected 0.75 s after the sound: still within the gap", 0.25, true, 1},
        {"reselected 0.9 s after the sound: past the gap", 0.15, true, 2},
        {"selected again at once: silent, already selected", 0.0, false, 2},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // Adding 0.5 rounds to the nearest frame where a bare cast would cut down: 0.15 s gives 9
        // frames even if the product lands just below 9.
        Frames(static_cast<int>(s.waitSeconds * 60.0 + 0.5));
        if (s.deselectFirst) {
            // Without this the tool would still be selected and stay silent for that reason, and
            // the gap would go untested.
            tool->Deselect();
            EXPECT_FALSE(tool->Trail()->activeSelf()) << "a deselected tool hides its trail";
        }
        tool->Select();
        EXPECT_EQ(selectSounds, s.soundsAfter);
        EXPECT_TRUE(tool->IsSelected());
        EXPECT_TRUE(tool->Trail()->activeSelf()) << "every selection shows the trail";
    }
    EXPECT_TRUE(tool->PlayedSelectSound());
}

TEST_F(ToolFeedbackTest, TheTrailJumpsToEachGesturesFingerHiddenForItsFirstUpdate) {
    FeedbackTool* tool = MakeTool();
    tool->Select();
    auto* trail = tool->Trail();
    ASSERT_NE(trail, nullptr);
    // Kept so the end of the test can tell that the trail moved at all.
    const engine::Vector3 before = trail->transform()->position();
    struct Gesture {
        const char* what;
        float x, y;
    } gestures[] = {{"the first gesture, near the left", 80.0f, 120.0f},
                    {"the next, far to the right: no streak from the last end", 700.0f, 400.0f},
                    {"and back to the left again", 60.0f, 60.0f}};
    // One tool serves all three gestures, so each starts with the trail where the last one left
    // it; a fresh tool per gesture could not show a streak.
    for (const auto& g : gestures) {
        SCOPED_TRACE(g.what);
        auto touch = Touch(g.x, g.y);
        tool->OnTouch({touch}, 1.0f / 60.0f);
        EXPECT_TRUE(touch->Used);
        touch->State = STTouchState::Hold;
        // No new touches are passed: the tool goes on with the record it took at the press, and
        // sees the state changed through the shared pointer.
        tool->OnTouch({}, 1.0f / 60.0f); // the gesture's first action update
        const engine::Vector3 finger = tool->FingerWorld();
        EXPECT_LT(glm::distance(trail->transform()->position(), finger), 1e-4f) << "on the finger at once";
        EXPECT_FALSE(trail->activeSelf()) << "hidden for the first update";
        Frames(1);
        // The old position is saved before the 30 pixel move, so the record shows the step as real
        // movement.
        touch->PrevPosition = touch->Position;
        touch->Position += engine::Vector2{30.0f, 0.0f};
        tool->OnTouch({}, 1.0f / 60.0f);
        EXPECT_TRUE(trail->activeSelf()) << "shown from the second update";
        const engine::Vector3 next = tool->FingerWorld();
        // The trail may lag, but having started on the old finger position it must not be farther
        // from the new one than that position is.
        EXPECT_LE(glm::distance(trail->transform()->position(), next), glm::distance(finger, next) + 1e-4f)
            << "following the finger, from where it jumped";
        touch->State = STTouchState::Release;
        // Ends the gesture, so the next pass of the loop opens with a new press and not a second
        // touch.
        tool->OnTouch({}, 1.0f / 60.0f);
        EXPECT_FALSE(tool->HasTouch());
    }
    EXPECT_NE(trail->transform()->position(), before);
}

} // namespace
} // namespace Maroki
