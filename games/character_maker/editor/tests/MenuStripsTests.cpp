// The menus' strips: which sticker and face-part buttons are mirrorable and how a jump ends on
// their facing; a scroll view driven by the router's drag phases on an orthographic interface
// camera (the strip follows the finger sideways only, builds momentum, and lets go at the end);
// a scroll view without a draggable panel says so; the stamp strip's drag closes an open wheel
// once, at its start.
#include "games/character_maker/editor/ColorSelectWheelMain.h"
#include "games/character_maker/editor/MenuIcons.h"
#include "games/character_maker/editor/TFScrollView.h"

#include "games/kit/sprite_ui/UIDraggablePanel.h"
#include "games/kit/sprite_ui/UIPanel.h"
#include "games/kit/sprite_ui/UISprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Dolbo::testing {
namespace {

// Both predicates see each name, so a stamp name must also fail the face-part check and the
// reverse. StampButton_3x and a bare StampButton_ fail, so the number has to be there and end the
// name.
TEST(DolboMenuStrips, TheMirrorableButtonsAndTheFacingAJumpEndsOn) {
    struct Case {
        const char* name;
        bool stamp, face;
    };
    // The numbers are chosen on both sides of the lists: 79 is in and 80 out, Eyebrow_12 in and 13
    // out. Eye and Eyebrow have separate lists although one name begins with the other: Eyebrow_1
    // is in, Eye_1 is not.
    for (const Case& c :
         {Case{"StampButton_3", true, false}, Case{"StampButton_79", true, false}, Case{"StampButton_1", true, false},
          Case{"StampButton_2", false, false}, Case{"StampButton_80", false, false},
          Case{"StampButton_3x", false, false}, Case{"StampButton_", false, false}, Case{"Eye_3", false, true},
          Case{"Eye_10", false, true}, Case{"Eye_4", false, false}, Case{"Eye_1", false, false},
          Case{"Eyebrow_1", false, true}, Case{"Eyebrow_12", false, true}, Case{"Eyebrow_13", false, false},
          Case{"Mouth_3", false, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsMirrorableStamp(c.name), c.stamp);
        EXPECT_EQ(IsMirrorableFacePart(c.name), c.face);
    }
    struct Jump {
        float scaleX;
        bool mirrorable;
        float endsOn;
    };
    // A mirrorable button ends on the opposite sign, any other on 1 even if it started at -1. The
    // size it had in mid-jump is dropped: 1.3 ends on -1, not -1.3. The comparison is exact, so
    // the end has to be set, not approached.
    for (const Jump& j : {Jump{1.0f, true, -1.0f}, Jump{-1.0f, true, 1.0f}, Jump{1.0f, false, 1.0f},
                          Jump{-1.0f, false, 1.0f}, Jump{1.3f, true, -1.0f}})
        EXPECT_EQ(JumpEndScaleX(j.scaleX, j.mirrorable), j.endsOn) << j.scaleX << " " << j.mirrorable;
}

class DolboScrollView : public engine::testing::EngineFixture {
protected:
    engine::Ref<engine::GameObject> view, strip;
    engine::Ref<GamesKit::UIDraggablePanel> drag;

    // An interface camera of one unit a pixel on a 400 by 200 screen, a strip window 400 wide
    // over content 1000 wide.
    template <class View>
    void Build(bool withPanel = true) {
        engine::Screen::SetSize(400, 200);
        auto cameraObject = engine::GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the height of the view: 200 units over 200 pixels make the
        // one unit a pixel, so finger positions and strip positions compare directly.
        camera->SetOrthographicSize(100.0f);
        view = engine::GameObject::Create("Panel_Stamps");
        // The view stays inactive until the strip and the scroll component are in place. Switching
        // it on comes last, and one frame then runs before a test sends its first drag.
        view->SetActive(false);
        if (withPanel) {
            strip = engine::GameObject::Create("Panel_DraggableStamps");
            strip->transform()->SetParent(view->transform(), false);
            auto clip = strip->AddComponent<GamesKit::UIPanel>();
            clip->SetClipping(GamesKit::UIClipping::HardClip);
            clip->SetClipRange({0.0f, 0.0f, 400.0f, 200.0f});
            for (int i = 0; i < 10; ++i) {
                auto cell = engine::GameObject::Create("Cell");
                cell->transform()->SetParent(strip->transform(), false);
                // The centres run from -150 to 750, so the content spans -200 to 800 while the
                // window shows -200 to 200. The strip starts flush at its left end with 600 units
                // hidden on the right, which gives a leftward drag room.
                cell->transform()->SetLocalPosition({-150.0f + 100.0f * i, 0.0f, 0.0f});
                cell->transform()->SetLocalScale({100.0f, 100.0f, 1.0f});
                cell->AddComponent<GamesKit::UISprite>();
            }
            drag = strip->AddComponent<GamesKit::UIDraggablePanel>();
            // A zero in y removes the vertical part of a drag; this is what the sideways-only
            // check rests on.
            drag->scale = {1.0f, 0.0f, 0.0f};
        }
        view->AddComponent<View>();
        view->SetActive(true);
        Frames(1);
    }
    // The drag goes through the message table by name, so the same helper serves each view type.
    // Only the position is filled in, with no movement since the last event.
    void Send(engine::GesturePhase phase, engine::Vector2 at) {
        TFDragEvent e;
        e.gesture.kind = engine::GestureKind::Drag;
        e.gesture.phase = phase;
        e.gesture.position = at;
        engine::SendMessage(*view, "Drag", e);
    }
};

TEST_F(DolboScrollView, TheStripFollowsTheFingerSidewaysOnlyAndCarriesOnAfterItLifts) {
    Build<FaceStampScrollView>();
    Send(engine::GesturePhase::Started, {300.0f, 100.0f});
    EXPECT_TRUE(drag->pressed);
    Send(engine::GesturePhase::Updated, {260.0f, 130.0f});
    // Two steps of 40 pixels add up to the 80 checked below, while the 50 pixels of rise must
    // vanish.
    Send(engine::GesturePhase::Updated, {220.0f, 150.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(strip->transform()->localPosition().x, -80.0f) << "with the finger";
    EXPECT_FLOAT_EQ(strip->transform()->localPosition().y, 0.0f) << "sideways only";
    // The clip range is in the strip's own space, so it has to move against the strip: -80 + 80
    // leaves the window's centre at 0 on the screen.
    EXPECT_FLOAT_EQ(strip->GetComponent<GamesKit::UIPanel>()->clipRange().x, 80.0f) << "the window stays put";
    EXPECT_LT(drag->currentMomentum.x, 0.0f);
    Send(engine::GesturePhase::Ended, {220.0f, 150.0f});
    EXPECT_FALSE(drag->pressed);
    // Taken before the next frame runs, so whatever is added after it comes from momentum and not
    // from the finger.
    const float lifted = strip->transform()->localPosition().x;
    Frames(5);
    EXPECT_LT(strip->transform()->localPosition().x, lifted) << "momentum carries it on";
}

TEST_F(DolboScrollView, WithoutADraggablePanelItSaysSoAndADragDoesNothing) {
    Build<FaceStampScrollView>(false);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Error! There is no draggable panel"), 1);
    // The strip and drag references stay null in this test. No check follows the three events: the
    // test passes by getting through every phase without a panel.
    Send(engine::GesturePhase::Started, {300.0f, 100.0f});
    Send(engine::GesturePhase::Updated, {200.0f, 100.0f});
    Send(engine::GesturePhase::Ended, {200.0f, 100.0f});
}

TEST_F(DolboScrollView, TheStampStripsDragClosesAnOpenWheelOnceAtItsStart) {
    Build<StampScrollView>();
    // The flags are static, so the test sets them by hand and needs no wheel in the scene.
    ColorSelectWheelMain::isOpen = true;
    Send(engine::GesturePhase::Started, {300.0f, 100.0f});
    EXPECT_FALSE(ColorSelectWheelMain::isOpen);
    EXPECT_TRUE(ColorSelectWheelMain::isClosing);
    // Cleared so that the flags look like a freshly opened wheel; the rest of the same drag must
    // then leave it open.
    ColorSelectWheelMain::isClosing = false;
    ColorSelectWheelMain::isOpen = true; // opened again while the finger moves: left open
    Send(engine::GesturePhase::Updated, {200.0f, 100.0f});
    Send(engine::GesturePhase::Ended, {200.0f, 100.0f});
    EXPECT_TRUE(ColorSelectWheelMain::isOpen);
}

} // namespace
} // namespace Dolbo::testing
