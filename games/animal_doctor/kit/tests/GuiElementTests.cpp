// Screen-aligned elements and buttons: the density with its 160 dpi fallback, alignment to each
// edge through the interface camera, the move down by 70 % of a top inset, box and round pick
// areas, and the buttons' release rules (on or off, deferred or at once, the activation delay).
#include "games/animal_doctor/kit/GUI_Button_Abstract.h"
#include "games/animal_doctor/kit/GUI_Element.h"
#include "games/animal_doctor/kit/tests/TouchTestSupport.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace Pawlo {
namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using Vertical = GUI_Element::VerticalAlignmentType;
using Horizontal = GUI_Element::HorizontalAlignmentType;

// Checks elements and buttons against pixel positions worked out by hand, on a 720 x 1280 screen
// where the 10 unit high view gives 128 pixels to a unit. The fixture adds an interface camera
// beside the main one, and Make builds an element that stays inactive until the test has finished
// setting it up. Activating it and running a frame lets it start; the test then reads its pick
// data or injects touches. TestButton counts the notifications it gets, which is how the release
// rules are observed.
class TestButton : public GUI_Button_Abstract {
public:
    int acted = 0, begun = 0;
    void NotifyTouchFinish() override { ++acted; }
    void NotifyTouchBegin() override { ++begun; }
};

class DoctorGui : public testing::DoctorTouchFixture {
protected:
    void SetUp() override {
        DoctorTouchFixture::SetUp();
        Interface();
    }
    // The interface camera: 10 units high like the main one, but looking elsewhere.
    void Interface() {
        guiCamera = MakeCamera("GUICamera", false);
        // Far from the main camera's view, so an element projected through the wrong camera would
        // miss its expected pixel by a wide margin.
        guiCamera->transform()->SetPosition({50, 0, -10});
        // The camera is captured by value, so the function keeps returning this one until
        // Interface runs again and replaces it.
        GUI_Element::interfaceCamera = [cam = guiCamera] { return cam; };
    }
    // An element (or button) half a unit round (64 pixels) or a box 1 x 0.5 units, aligned.
    template <class T = GUI_Element>
    engine::Ref<T> Make(Vertical v, Horizontal h, Vector3 offset = {20, 30, 0}, bool box = false) {
        auto go = engine::GameObject::Create("element");
        go->transform()->SetPosition({50, 0, 0});
        // Inactive while it is put together, so that start-up finds the collider, alignment and
        // offset already in place.
        go->SetActive(false);
        if (box) go->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 0.5f, 1.0f});
        else go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        auto e = go->AddComponent<T>();
        e->VerticalAlignment = v;
        e->HorizontalAlignment = h;
        e->Offset = offset;
        return e;
    }
    // The pixel the element's centre is drawn at.
    Vector2 Drawn(const GUI_Element& e) {
        const Vector3 s = guiCamera->WorldToScreenPoint(e.transform()->position() + e.inWorldOffset);
        return {s.x, s.y};
    }
    // Each phase gets a frame of its own, so a press and its release are never read together.
    void Press(int finger, TouchPhase phase, Vector2 pixel) {
        engine::Input::InjectTouch(finger, phase, pixel);
        Frames(1);
    }
    engine::Ref<engine::Camera> guiCamera;
};

TEST_F(DoctorGui, TheDensityFallsBackTo160DpiWhenTheDisplayReportsNone) {
    struct Case {
        float dpi;
        float multiplier;
    };
    // The multiplier is the density over the 1280 pixel height: 160 / 1280 = 0.125, and a reported
    // 0 must give the same.
    const Case cases[] = {{0.0f, 160.0f / 1280.0f}, {326.0f, 326.0f / 1280.0f}, {160.0f, 0.125f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        engine::Screen::SetDpi(c.dpi);
        EXPECT_FLOAT_EQ(GUI_Element::ScreenSizeMultiplier(), c.multiplier);
        auto e = Make(Vertical::Top, Horizontal::Left);
        e->gameObject()->SetActive(true);
        Frames(1);
        EXPECT_GT(e->TestDistSqr, 0.0f);
        // The 64 pixel radius is squared, then enlarged by the density: at 160 dpi, 4096 * 1.125 =
        // 4608.
        EXPECT_FLOAT_EQ(e->TestDistSqr, 64.0f * 64.0f * (c.multiplier + 1.0f));
    }
}

TEST_F(DoctorGui, ElementsAlignToTheEdgesAtTheirOffsetAndMoveDownBy70PercentOfATopInset) {
    struct Case {
        const char* name;
        Vertical v;
        Horizontal h;
        float topInset;
        Vector2 at; // the centre on screen, pixels
    };
    // At an edge the offset is measured to the element's rim, so its 64 pixel radius is added: top
    // left gives x = 20 + 64 = 84 and y = 1280 - 94 = 1186. In the centre the offset is added to
    // the middle alone, 380 and 670. A 100 pixel inset lowers the element by 70, to 1116, and the
    // bottom one moves as well, from 94 to 24.
    const Case cases[] = {
        {"top left", Vertical::Top, Horizontal::Left, 0, {20 + 64, 1280 - (30 + 64)}},
        {"bottom right", Vertical::Bottom, Horizontal::Right, 0, {720 - (20 + 64), 30 + 64}},
        {"centre middle", Vertical::Center, Horizontal::Middle, 0, {20 + 360, 30 + 640}},
        {"top left under a 100 pixel inset", Vertical::Top, Horizontal::Left, 100, {84, 1186 - 70}},
        {"bottom right under a 100 pixel inset", Vertical::Bottom, Horizontal::Right, 100, {636, 94 - 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Interface();
        // Only the top is cut off, and it is set before the element is activated and aligns
        // itself.
        if (c.topInset > 0) engine::Screen::SetSafeArea({0, 0, 720, 1280 - c.topInset});
        auto e = Make(c.v, c.h);
        e->gameObject()->SetActive(true);
        Frames(1);
        EXPECT_NEAR(Drawn(*e).x, c.at.x, 0.01f);
        EXPECT_NEAR(Drawn(*e).y, c.at.y, 0.01f);
        // touched where it is drawn
        EXPECT_NEAR(e->TestPos.x, c.at.x, 0.01f);
        EXPECT_NEAR(e->TestPos.y, c.at.y, 0.01f);
        EXPECT_FALSE(e->rectCollider);
        // (the 3-D collider is gone: hit-tested on screen only)
        EXPECT_FALSE(e->template GetComponent<engine::SphereCollider>());
    }
}

TEST_F(DoctorGui, ABoxElementIsTestedAsABoxStrictlyInside) {
    auto e = Make(Vertical::Center, Horizontal::Middle, {0, 0, 0}, true);
    e->gameObject()->SetActive(true);
    Frames(1);
    ASSERT_TRUE(e->rectCollider);
    // Half sizes: 1 x 0.5 units are 128 x 64 pixels, so 64 and 32 each way from the centre.
    EXPECT_NEAR(e->TestSize.x, 64.0f, 0.01f);
    EXPECT_NEAR(e->TestSize.y, 32.0f, 0.01f);
    struct Case {
        Vector2 at;
        bool inside;
    };
    // One pixel inside the corner passes, while a point exactly on an edge, 64 across or 32 down,
    // already fails.
    const Case cases[] = {{{360, 640}, true},
                          {{360 + 63, 640 + 31}, true},
                          {{360 + 64, 640}, false},
                          {{360, 640 - 32}, false},
                          {{360 + 70, 640}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << ", " << c.at.y);
        auto t = std::make_shared<GamesKit::VTouch>();
        t->position = {c.at.x, c.at.y, 0};
        // Asking TouchPosTest rather than BoxTest also covers which test the element chose at
        // start-up.
        EXPECT_EQ(e->TouchPosTest(t), c.inside);
    }
}

TEST_F(DoctorGui, AButtonActsOnAReleaseOnItDeferredOnlyWithAFinishClipAndNotBeforeItsDelay) {
    struct Case {
        const char* name;
        bool deferNotify, finishClip;
        float activateDelay;
        bool liftOn;
        int actedAtRelease, actedLater;
        bool busyLater;
        int actedAfterSecondPress;
    };
    // Deferring needs both the flag and a finish clip; with either one missing the button acts in
    // the release frame and stays busy, so the second press adds nothing. A release off the button
    // leaves it usable: the second press brings the count from 0 to 1.
    const Case cases[] = {
        {"deferred with a finish clip: after the cross-fade, then ready again", true, true, 0, true, 0, 1, false, 2},
        {"no finish clip: at once, then it ignores touches", true, false, 0, true, 1, 1, true, 1},
        {"notification not deferred: at once, then it ignores touches", false, true, 0, true, 1, 1, true, 1},
        {"lifted off the button: nothing", true, true, 0, false, 0, 0, false, 1},
        {"within its activation delay: nothing", true, true, 5.0f, true, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Interface();
        auto b = Make<TestButton>(Vertical::Center, Horizontal::Middle, {0, 0, 0});
        b->DeferNotify = c.deferNotify;
        b->activateDelay = c.activateDelay;
        auto clip = [](const char* name) {
            auto k = engine::MakeRef<engine::AnimationClip>();
            k->SetName(name);
            // Longer than the 0.2 s waited below, so a deferred action that waited for the clip's
            // end would not be counted in time.
            k->SetLength(0.3f);
            return k;
        };
        b->TouchBeginClip = clip("Press");
        b->TouchCancelClip = clip("Cancel");
        if (c.finishClip) b->TouchFinishClip = clip("Release");
        b->gameObject()->SetActive(true);
        Frames(2);
        // 200 pixels to the side is well beyond the button's 64 pixel radius.
        const Vector2 on = b->TestPos, off = on + Vector2(200, 0);

        Press(1, TouchPhase::Began, on);
        // Inside the activation delay even the press goes unnoticed, not just the release.
        EXPECT_EQ(b->begun, c.activateDelay > 0 ? 0 : 1);
        Press(1, TouchPhase::Ended, c.liftOn ? on : off);
        EXPECT_EQ(b->acted, c.actedAtRelease);
        if (!c.liftOn) {
            EXPECT_TRUE(b->MyAnimationComponent->IsPlaying("Cancel"));
        }
        Frames(12); // 0.2 s, past the 0.15 s cross-fade
        EXPECT_EQ(b->acted, c.actedLater);
        EXPECT_EQ(b->busy, c.busyLater);

        // A different finger presses again, to tell a button that is ready from one that ignores
        // touches. The 5 s delay is still running by then, so that case stays at 0.
        Press(2, TouchPhase::Began, on);
        Press(2, TouchPhase::Ended, on);
        Frames(12);
        EXPECT_EQ(b->acted, c.actedAfterSecondPress);
    }
}

TEST_F(DoctorGui, AButtonFollowsItsAnimatedPositionOnScreen) {
    auto b = Make<TestButton>(Vertical::Center, Horizontal::Middle, {0, 0, 0});
    b->gameObject()->SetActive(true);
    Frames(1);
    b->transform()->SetPosition(b->transform()->position() + Vector3(1, 0, 0));
    // The world position was changed directly, as an animation would do; this call brings the pick
    // point after it, one unit being 128 pixels.
    b->UpdateScreenPosFromWorld();
    EXPECT_NEAR(b->TestPos.x, 360 + 128, 0.01f);
    EXPECT_NEAR(b->TestPos.y, 640, 0.01f);
}

} // namespace
} // namespace Pawlo
