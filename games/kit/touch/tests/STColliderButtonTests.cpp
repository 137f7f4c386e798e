// The collider button over the real dispatcher, input, camera and collider: press, rolling out and
// back, release and cancel, a finger sliding between buttons of one layer, release-all, hand-overs
// and a destroyed button.
#include "games/kit/touch/STColliderButton.h"
#include "games/kit/touch/tests/ZuduzeFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GamesKit::Zuduze {
namespace {

using engine::testing::FingerDown;
using engine::testing::FingerMove;
using engine::testing::FingerUp;

// SDL pixels (origin top left) of the default 1136 x 640 screen: an orthographic camera of half
// height 5 at the origin looking along +z shows x from -8.875 to 8.875. Buttons are 2 units wide
// at z 10: the one at x 0 spans pixels 504..632, the one at x 4 spans 760..888.
constexpr float kCentreX = 568, kCentreY = 320, kRightX = 824, kAwayX = 200;

// Feeds SDL finger events through the engine's input and checks which events a collider button
// raises in response. SetUp builds the camera and the dispatcher that the presses go through, and
// MakeButton places a button whose handlers append its name and the event to one shared list. The
// tests clear that list, send fingers, usually run a frame, and compare the list with the text
// they expect. A button must have lived through one frame before it can be pressed, which
// MakeButton sees to.
class ZuduzeColliderButton : public testing::ZuduzeFixture {
protected:
    void SetUp() override {
        ZuduzeFixture::SetUp();
        auto camGo = engine::GameObject::Create("Camera");
        camera = camGo->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // At 640 pixels for 10 units, one unit is 64 pixels: kRightX is 568 + 4 * 64 = 824, the
        // centre of a button at x 4, and kAwayX is (200 - 568) / 64 = -5.75, clear of both button
        // positions.
        camera->SetOrthographicSize(5);
        st = MakeDispatcher(DedozaZazad::ProxyKind::Touch);
        st->MainCamera = camera;
    }

    // A button at world x, noting its events by name into `events`.
    engine::Ref<STColliderButton> MakeButton(const std::string& name, float x, bool rollout = false,
                                             bool mouseout = true, bool mousein = true, int layer = 5) {
        auto go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition({x, 0, 10});
        go->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
        auto b = go->AddComponent<STColliderButton>();
        b->AllowRollout = rollout;
        b->AllowMouseout = mouseout;
        // The same for each button made here, so priority does not rank two buttons under one
        // finger.
        b->Priority = 3;
        b->Enable();
        // The handlers outlive this call, so the name is captured by value; `what` may stay a bare
        // pointer because only string literals are passed. A null touch reference is logged as a
        // suffix, which lets the tests tell events that carry a record from those that do not.
        auto note = [this, name](const char* what) {
            return [this, name, what](STColliderButton&, const STTouchRef& t) {
                events.push_back(name + " " + what + (t ? "" : " (no touch)"));
            };
        };
        b->OnSTColliderButtonPress += note("press");
        b->OnSTColliderButtonRelease += note("release");
        b->OnSTColliderButtonCancel += note("cancel");
        b->OnSTColliderButtonMouseout += note("out");
        // Left unsubscribed on request, because a finger coming back is then expected to arrive as
        // a move instead.
        if (mousein) b->OnSTColliderButtonMousein += note("in");
        b->OnSTColliderButtonMouseMove += note("move");
        Frames(1); // started: registered with the dispatcher
        return b;
    }

    engine::Ref<engine::Camera> camera;
    engine::Ref<DedozaZazad> st;
    std::vector<std::string> events;
};

TEST_F(ZuduzeColliderButton, PressOutInAndReleaseOrCancelAsTheFingerGoes) {
    // The input of one frame and the exact list it must produce; an empty list means that nothing
    // may be raised.
    struct Step {
        std::vector<SDL_Event> events;
        std::vector<std::string> seen;
    };
    struct Case {
        const char* name;
        bool rollout;
        bool mousein; // a Mousein handler is subscribed
        std::vector<Step> steps;
    };
    // In the first case pixel 578 is still within 504..632, so it is a move; 200 leaves the
    // button, and 205 is silent because the finger is already off. The next two cases follow one
    // path and differ only in rollout, which turns the cancel into a release. With two fingers,
    // the second adds no press or release of its own: only lifting finger 1 ends the hold.
    const std::vector<Case> cases = {
        {"off and back on, lifted over it",
         false,
         true,
         {{{FingerDown(1, kCentreX, kCentreY)}, {"b press"}},
          {{FingerMove(1, kCentreX + 10, kCentreY)}, {"b move"}},
          {{FingerMove(1, kAwayX, kCentreY)}, {"b out"}},
          {{FingerMove(1, kAwayX + 5, kCentreY)}, {}},
          {{FingerMove(1, kCentreX, kCentreY)}, {"b in"}},
          {{FingerUp(1, kCentreX, kCentreY)}, {"b release (no touch)"}}}},
        {"dragged off and lifted",
         false,
         true,
         {{{FingerDown(1, kCentreX, kCentreY)}, {"b press"}},
          {{FingerMove(1, kAwayX, kCentreY)}, {"b out"}},
          {{FingerUp(1, kAwayX, kCentreY)}, {"b cancel (no touch)"}}}},
        {"dragged off and lifted, rollout allowed",
         true,
         true,
         {{{FingerDown(1, kCentreX, kCentreY)}, {"b press"}},
          {{FingerMove(1, kAwayX, kCentreY)}, {"b out"}},
          {{FingerUp(1, kAwayX, kCentreY)}, {"b release (no touch)"}}}},
        {"back on without a Mousein handler moves",
         false,
         false,
         {{{FingerDown(1, kCentreX, kCentreY)}, {"b press"}},
          {{FingerMove(1, kAwayX, kCentreY)}, {"b out"}},
          {{FingerMove(1, kCentreX, kCentreY)}, {"b move"}},
          {{FingerUp(1, kCentreX, kCentreY)}, {"b release (no touch)"}}}},
        {"a finger down elsewhere and slid on is not taken (its record held by the button before)",
         false,
         true,
         {{{FingerDown(1, kAwayX, kCentreY)}, {}},
          {{FingerMove(1, kCentreX, kCentreY)}, {}},
          {{FingerUp(1, kCentreX, kCentreY)}, {}}}},
        {"a held button ignores a second press on it",
         false,
         true,
         {{{FingerDown(1, kCentreX, kCentreY)}, {"b press"}},
          {{FingerDown(2, kCentreX + 5, kCentreY)}, {"b move"}},
          {{FingerUp(2, kCentreX + 5, kCentreY)}, {"b move"}},
          {{FingerUp(1, kCentreX, kCentreY)}, {"b release (no touch)"}}}},
    };
    // The cases share one dispatcher and reuse finger 1, so each ends with its fingers lifted and
    // its button destroyed; a button left behind would log under the same name in the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = MakeButton("b", 0, c.rollout, true, c.mousein);
        int i = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE("step " + std::to_string(i++));
            events.clear();
            // All events of a step go in before the single frame that handles them.
            for (const auto& e : s.events) engine::Input::ProcessEvent(e);
            Frames(1);
            EXPECT_EQ(events, s.seen);
        }
        EXPECT_FALSE(b->IsDown());
        engine::Object::DestroyImmediate(b->gameObject());
        Frames(1);
    }
}

TEST_F(ZuduzeColliderButton, AFingerSlidesOntoAnotherButtonOfItsLayer) {
    auto left = MakeButton("left", 0, false, true, true, 5);
    auto right = MakeButton("right", 4, false, true, true, 5);
    // Covers the same pixels as `right`, 760..888, and differs from it only in name and layer.
    auto other = MakeButton("other", 4, false, true, true, 6);
    Frames(1);
    events.clear();
    Frame({FingerDown(1, kCentreX, kCentreY)});
    EXPECT_EQ(events, (std::vector<std::string>{"left press"}));
    // Stops the test here on a null record, which the next line would dereference.
    ASSERT_TRUE(left->HeldTouch());
    EXPECT_EQ(left->HeldTouch()->HolderLayer, 5);
    events.clear();
    Frame({FingerMove(1, kRightX, kCentreY)});
    // The button of the other layer under the same spot does not take it.
    std::vector<std::string> sorted = events;
    // Both buttons react within one frame, and sorting keeps the check independent of which is
    // called first.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"left out", "right press"}));
    EXPECT_FALSE(other->IsDown());
    events.clear();
    Frame({FingerUp(1, kRightX, kCentreY)});
    sorted = events;
    std::sort(sorted.begin(), sorted.end());
    // The finger ended up held by both buttons: `left` was never let go, so the lift outside it
    // cancels, while `right` has the finger over it and releases.
    EXPECT_EQ(sorted, (std::vector<std::string>{"left cancel (no touch)", "right release (no touch)"}));
}

TEST_F(ZuduzeColliderButton, ReleaseAllEndsAHeldTouchWhereItWasLast) {
    struct Case {
        float lastX;
        const char* expected;
    };
    const Case cases[] = {{kCentreX, "b release (no touch)"}, {kAwayX, "b cancel (no touch)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        auto b = MakeButton("b", 0);
        Frame({FingerDown(1, kCentreX, kCentreY)});
        Frame({FingerMove(1, c.lastX, kCentreY)});
        events.clear();
        // No frame runs after this call, so the events must be raised inside it.
        st->ReleaseAll();
        ASSERT_FALSE(events.empty());
        // Only the last event is compared; others may come before it.
        EXPECT_EQ(events.back(), c.expected);
        EXPECT_FALSE(b->IsDown());
        // Finger 1 is still down as far as the input knows, and the next case presses it again.
        Frame({FingerUp(1, c.lastX, kCentreY)});
        engine::Object::DestroyImmediate(b->gameObject());
        Frames(1);
    }
}

TEST_F(ZuduzeColliderButton, DisabledButtonsTakeOnlyHandedOverTouchesAndDestroyedOnesAreGone) {
    auto b = MakeButton("b", 0);
    b->Disable();
    events.clear();
    Frame({FingerDown(1, kCentreX, kCentreY)});
    EXPECT_TRUE(events.empty());
    // Handed over: set to Press, Used cleared.
    const STTouchRef t = st->ActiveTouches().empty() ? nullptr : st->ActiveTouches()[0];
    ASSERT_TRUE(t);
    t->State = STTouchState::Press;
    t->Used = false;
    // Called directly, without the dispatcher or a frame, so the press must be logged before it
    // returns.
    b->CaptureTouch(t);
    EXPECT_EQ(events, (std::vector<std::string>{"b press"}));
    EXPECT_TRUE(t->Used);
    events.clear();
    // Giving the touch up is neither a release nor a cancel: the button reports an out and clears
    // Used again.
    b->ReleaseTouch();
    EXPECT_EQ(events, (std::vector<std::string>{"b out"}));
    EXPECT_FALSE(t->Used);
    Frame({FingerUp(1, kCentreX, kCentreY)});

    const size_t handlers = st->TouchDelegates().size();
    engine::Object::DestroyImmediate(b->gameObject());
    // Checked before another frame, so destruction itself must drop the handler, even for a
    // disabled button.
    EXPECT_EQ(st->TouchDelegates().size(), handlers - 1);
    events.clear();
    Frame({FingerDown(2, kCentreX, kCentreY)});
    EXPECT_TRUE(events.empty());
}

TEST_F(ZuduzeColliderButton, AButtonDestroyedWhileItsDispatcherIsOffIsNotCalledWhenItComesBack) {
    auto b = MakeButton("b", 0);
    const size_t handlers = st->TouchDelegates().size();
    st->SetEnabled(false); // no longer the single instance
    // With no instance to be found, the button is destroyed while its handler may still be listed
    // in `st`.
    ASSERT_FALSE(DedozaZazad::Instance());
    engine::Object::DestroyImmediate(b->gameObject());
    st->SetEnabled(true);
    // The handler has to be gone by the time the dispatcher is back on, before any touch is sent.
    EXPECT_EQ(st->TouchDelegates().size(), handlers - 1);
    events.clear();
    Frame({FingerDown(1, kCentreX, kCentreY)});
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace GamesKit::Zuduze
