// The shared touch core's gestures: scripted finger tracks (and the mouse) through the engine's
// real input frame, recognised at a phone's and a tablet's density and handed to a game's gesture
// handler by its touch source; and what each game's policy lets through while its input is busy.
#include "games/kit/touch/TouchPasses.h"
#include "games/kit/touch/TouchReader.h"

#include "engine/input/DeviceProfile.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace GamesKit {
namespace {

using engine::Gesture;
using engine::GestureKind;
using engine::GesturePhase;
using engine::TouchPhase;
using engine::Vector2;
using GestureNames = std::vector<std::string>;

// The second number of a policy is the most fingers the reader takes at once. The tracks here use
// one or two, so the limit of 11 plays no part and the two policies differ just in what a busy
// frame lets through.
constexpr TouchPolicy kGesturesPassEndings{TouchPolicy::WhileBusy::PassEndings, 11};
constexpr TouchPolicy kGesturesHoldAll{TouchPolicy::WhileBusy::HoldAll, 11};

// A test plays a track with the helpers below and then compares what the handler collected in
// seen. The helpers never empty seen, so a test that plays several tracks has to clear it itself
// before each one.
class KitTouchGestures : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::Install();
        // This handler stays registered for the whole test, which is why the last test counts one
        // gesture handler and not none.
        passes.AddGestures([this](const Gesture& g) { seen.push_back(g); });
    }

public: // (the cases' tracks play through these)
    // One engine frame, then the game's source reads it as its update would.
    void Frame() {
        // The engine frame has to come first: it turns the injected touches into this frame's
        // input and gestures, which the reader then hands on. Swapped, the reader would see the
        // frame before.
        Frames(1);
        reader.Frame(touches, passes, busy);
    }
    void Down(int finger, Vector2 at) {
        engine::Input::InjectTouch(finger, TouchPhase::Began, at);
        Frame();
    }
    void Up(int finger, Vector2 at) {
        engine::Input::InjectTouch(finger, TouchPhase::Ended, at);
        Frame();
    }
    // Frames last a sixtieth of a second, so 48 of them hold a finger for 0.8 s.
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    // One finger from a to b in even steps, a frame each.
    void Slide(int finger, Vector2 a, Vector2 b, int frames) {
        // Counting from 1 leaves out point a, where Down has already put the finger, and the last
        // step lands exactly on b. A slide of 40 pixels in 6 frames moves about 6.7 pixels a
        // frame.
        for (int i = 1; i <= frames; ++i) {
            engine::Input::InjectTouch(finger, TouchPhase::Moved, a + (b - a) * (static_cast<float>(i) / frames));
            Frame();
        }
    }
    // What the handler got: finger downs and ups, gestures with their phase where they run, one
    // name per run of updates; finger moves left out.
    GestureNames Names() const {
        GestureNames out;
        for (const Gesture& g : seen) {
            // Moves are skipped before the run check at the end of the loop, so a move between two
            // drag updates does not split their run.
            if (g.kind == GestureKind::FingerMove) continue;
            std::string name = engine::ToString(g.kind);
            if (g.kind == GestureKind::Drag || g.kind == GestureKind::Pinch || g.kind == GestureKind::Twist ||
                g.kind == GestureKind::TwoFingerDrag)
                name += std::string(" ") + engine::ToString(g.phase);
            // Just updates are merged. Five Drag Updated in a row give one name, while two
            // FingerDown in a row stay two, as the two-finger case expects.
            if (out.empty() || out.back() != name || g.phase != GesturePhase::Updated) out.push_back(name);
        }
        return out;
    }

    TouchPasses passes{kGesturesPassEndings};
    TouchReader reader;
    std::vector<VTouchPtr> touches;
    std::vector<Gesture> seen;
    bool busy = false;
};

TEST_F(KitTouchGestures, TracksInPixelsGiveTheGesturesTheirInchesMakeOnPhoneAndTablet) {
    using namespace engine::testing;
    const Vector2 at{300, 300};
    struct Case {
        const char* name;
        std::function<void(KitTouchGestures&)> track;
        GestureNames phone, tablet; // 326 and 132 dots per inch
    };
    const Case cases[] = {
        {"a 40-pixel nudge",
         [&](KitTouchGestures& t) {
             t.Down(0, at);
             t.Slide(0, at, at + Vector2(40, 0), 6);
             t.Up(0, at + Vector2(40, 0));
         },
         {"FingerDown", "FingerUp", "Tap"},
         {"FingerDown", "Drag Started", "Drag Updated", "FingerUp", "Drag Ended"}},
        {"a 120-pixel flick in a tenth of a second",
         [&](KitTouchGestures& t) {
             t.Down(0, at);
             t.Slide(0, at, at + Vector2(0, 120), 6);
             t.Up(0, at + Vector2(0, 120));
         },
         {"FingerDown", "Drag Started", "Drag Updated", "FingerUp", "Drag Ended"},
         {"FingerDown", "Drag Started", "Drag Updated", "FingerUp", "Drag Ended", "Swipe"}},
        {"held still for 0.8 s",
         [&](KitTouchGestures& t) {
             t.Down(0, at);
             t.Hold(48);
             t.Up(0, at);
         },
         {"FingerDown", "LongPress", "FingerUp"},
         {"FingerDown", "LongPress", "FingerUp"}},
        {"two fingers spreading by 20 pixels",
         [&](KitTouchGestures& t) {
             // Injected without a frame of its own, so that both fingers begin in the one frame
             // that Down runs for the second. The lift below pairs them the same way.
             engine::Input::InjectTouch(0, TouchPhase::Began, at);
             t.Down(1, at + Vector2(200, 0));
             t.Slide(1, at + Vector2(200, 0), at + Vector2(220, 0), 5);
             engine::Input::InjectTouch(0, TouchPhase::Ended, at);
             t.Up(1, at + Vector2(220, 0));
         },
         {"FingerDown", "FingerDown", "FingerUp", "FingerUp"},
         {"FingerDown", "FingerDown", "Pinch Started", "Pinch Updated", "FingerUp", "Pinch Ended", "FingerUp"}},
        {"the mouse pressed and dragged 40 pixels",
         [&](KitTouchGestures& t) {
             // (SDL's rows from the top, on the profile's screen)
             const int top = engine::Screen::height() - 300;
             // The row is worked out inside the track because the track runs after the device
             // profile is applied, and the screen height comes from that profile.
             for (const SDL_Event& e : {MouseDown(300, top), MouseMove(310, top), MouseMove(325, top),
                                        MouseMove(340, top), MouseUp(340, top)}) {
                 engine::Input::ProcessEvent(e);
                 t.Frame();
             }
         },
         {"FingerDown", "FingerUp", "Tap"},
         {"FingerDown", "Drag Started", "Drag Updated", "FingerUp", "Drag Ended"}},
    };
    for (const Case& c : cases) {
        for (const char* device : {"phone", "tablet"}) {
            SCOPED_TRACE(std::string(c.name) + " on the " + device);
            engine::DeviceProfile::Apply(engine::DeviceProfile::Load(device));
            seen.clear();
            c.track(*this);
            // Two idle frames after the release give a late gesture the chance to show up in seen,
            // where it would fail the comparison.
            Hold(2);
            EXPECT_EQ(Names(), std::string(device) == "phone" ? c.phone : c.tablet);
            EXPECT_FLOAT_EQ(engine::Gestures::pixelsPerInch(), std::string(device) == "phone" ? 326.0f : 132.0f);
        }
    }
    // (the swipe's numbers, as the handler got them: 120 pixels up in 7 frames at 132 dpi)
    const Gesture* swipe = nullptr;
    engine::DeviceProfile::Apply(engine::DeviceProfile::Load("tablet"));
    seen.clear();
    // The flick is picked by its place in the table, so a case inserted before it would change
    // which track runs here.
    cases[1].track(*this);
    // The pointer goes into seen, which must not change until the checks below are done.
    for (const Gesture& g : seen)
        if (g.kind == GestureKind::Swipe) swipe = &g;
    ASSERT_NE(swipe, nullptr);
    EXPECT_EQ(swipe->direction, engine::SwipeDirection::Up);
    // 120 / 132 is 0.909 inch, and 7 frames are 0.117 s, which makes about 7.8 inches a second.
    EXPECT_NEAR(swipe->speed, 120.0f / 132.0f / (7.0f / 60.0f), 0.05f);
}

// The phase alone does not decide. Tap, DoubleTap, LongPress and Swipe carry the phase Ended too,
// yet are held back while busy, because they would start an action and not let go of one.
TEST_F(KitTouchGestures, BusyInputLetsThroughTheGesturesThatLetGoUnderEachGamesPolicy) {
    struct Case {
        TouchPolicy policy;
        GestureKind kind;
        GesturePhase phase;
        bool reaches;
    };
    using K = GestureKind;
    using P = GesturePhase;
    const TouchPolicy pass = kGesturesPassEndings, hold = kGesturesHoldAll;
    const Case cases[] = {
        {pass, K::FingerUp, P::Ended, true},      {pass, K::Drag, P::Ended, true},
        {pass, K::Pinch, P::Ended, true},         {pass, K::Twist, P::Ended, true},
        {pass, K::TwoFingerDrag, P::Ended, true}, {pass, K::Drag, P::Updated, false},
        {pass, K::Pinch, P::Started, false},      {pass, K::FingerDown, P::Started, false},
        {pass, K::FingerMove, P::Updated, false}, {pass, K::Tap, P::Ended, false},
        {pass, K::DoubleTap, P::Ended, false},    {pass, K::LongPress, P::Ended, false},
        {pass, K::Swipe, P::Ended, false},        {hold, K::FingerUp, P::Ended, false},
        {hold, K::Drag, P::Ended, false},         {hold, K::Tap, P::Ended, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.policy.whileBusy == TouchPolicy::WhileBusy::HoldAll ? "hold all, " : "endings, ") +
                     engine::ToString(c.kind) + " " + engine::ToString(c.phase));
        TouchPasses gamePasses(c.policy);
        int got = 0;
        gamePasses.AddGestures([&](const Gesture&) { ++got; });
        Gesture g;
        g.kind = c.kind;
        g.phase = c.phase;
        // Both dispatches add to the same counter: a gesture that passes busy input reads 1 and
        // then 2, one that is held back reads 0 and then 1.
        gamePasses.DispatchGestures({g}, true);
        EXPECT_EQ(got, c.reaches ? 1 : 0) << "busy";
        gamePasses.DispatchGestures({g}, false);
        EXPECT_EQ(got, c.reaches ? 2 : 1) << "free: everything passes";
    }
    // Through a real frame: a held drag ends while busy; the tap of the next touch does not come.
    const Vector2 at{300, 300};
    Down(0, at);
    Slide(0, at, at + Vector2(200, 0), 4);
    busy = true;
    // Cleared after the drag has begun, so seen holds just what came through while busy: the first
    // lift with its drag's end, then the second lift without its FingerDown or Tap.
    seen.clear();
    Up(0, at + Vector2(200, 0));
    Down(0, at);
    Up(0, at);
    EXPECT_EQ(Names(), (GestureNames{"FingerUp", "Drag Ended", "FingerUp"}));
    // The touch played after the removal would call this handler and fail the test if Remove had
    // left it registered.
    const uint64_t removed = passes.AddGestures([](const Gesture&) { FAIL() << "removed"; });
    passes.Remove(removed);
    busy = false;
    Down(0, at);
    Up(0, at);
    EXPECT_EQ(passes.gestureHandlerCount(), 1);
}

} // namespace
} // namespace GamesKit
