// The touch dispatcher over the real input: handler order and registration, the records' life on a
// touch screen and with the mouse, the pool's limit, releasing all, switching off, fingers that
// overlap, come and go within a frame or stay down across a release, and handlers that change the
// handler list while a dispatch runs.
#include "games/kit/touch/DedozaZazad.h"
#include "games/kit/touch/STColliderButton.h"
#include "games/kit/touch/tests/ZuduzeFixture.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace GamesKit::Zuduze {
namespace {

using engine::testing::FingerDown;
using engine::testing::FingerMove;
using engine::testing::FingerUp;
using testing::ZuduzeFixture;

// A handler object that notes each call and may claim the first fresh press.
struct Handler {
    Handler(std::string n, std::vector<std::string>* c, bool claim = false)
        : name(std::move(n)), calls(c), claims(claim) {}
    std::string name;
    // Several handlers share one list, so the order of the names in it is the order of the calls.
    std::vector<std::string>* calls = nullptr;
    bool claims = false;
    STTouchRef seen; // the fresh press it saw, if any
    // Keeps the size from the last call, so it tells about a frame only when that frame called the
    // handler.
    size_t lastListSize = 0;
    void OnTouch(const STTouchList& touches) {
        calls->push_back(name);
        lastListSize = touches.size();
        // Overwritten on each call: a call whose list has no free press leaves it empty, which
        // also gives up the handler's hold on the record.
        seen = DedozaZazad::FilterTouch(touches, STTouchState::Press, false);
        // The record is shared by reference, so the mark is seen by the handlers called later in
        // the same dispatch.
        if (seen && claims) seen->Used = true;
    }
    // Makes a new delegate each time; the tests find and remove handlers with such fresh ones, so
    // object and method identify a handler. The delegate points at this object, which must outlive
    // its registration and not move.
    DedozaZazad::OnTouchDelegate Delegate() { return DedozaZazad::OnTouchDelegate(this, &Handler::OnTouch); }
};

using ZuduzeDispatcher = ZuduzeFixture;

// Registers handlers out of order, then checks the call order, the effect of a claim and the
// results of lookup and removal.
TEST_F(ZuduzeDispatcher, HandlersRunHighestPriorityFirstAndSkipUsedRecords) {
    auto st = MakeDispatcher(DedozaZazad::ProxyKind::Touch);
    ASSERT_TRUE(st->IsRunning());
    std::vector<std::string> calls;
    // The gui handler claims what it sees; it is added a second time at a lower priority below.
    Handler tool{"tool", &calls}, camera{"camera", &calls}, globe{"globe", &calls}, gui{"gui", &calls, true};
    st->AddTouchDelegate(tool.Delegate(), 0);
    st->AddTouchDelegate(gui.Delegate(), 3);
    st->AddTouchDelegate(camera.Delegate(), 1);
    st->AddTouchDelegate(globe.Delegate(), 2);
    // A handler already in the list is not added again and keeps its first priority: the list
    // stays at four entries and gui at 3, not -5.
    st->AddTouchDelegate(gui.Delegate(), -5);
    ASSERT_EQ(st->TouchDelegates().size(), 4u);
    EXPECT_EQ(st->GetIndexOfTouchDelegate(gui.Delegate()), 0);
    EXPECT_EQ(st->TouchDelegates()[0].Priority, 3);

    Frame({FingerDown(1, 300, 200)});
    // Priorities 3, 2, 1, 0 in turn. A claim does not stop the dispatch: the three handlers after
    // gui are still called, they just find no free press.
    EXPECT_EQ(calls, (std::vector<std::string>{"gui", "globe", "camera", "tool"}));
    ASSERT_TRUE(gui.seen);
    EXPECT_TRUE(gui.seen->Used);
    // The press was claimed by the first handler: the others find no free press.
    EXPECT_FALSE(globe.seen);
    EXPECT_FALSE(camera.seen);
    EXPECT_FALSE(tool.seen);
    // ... unless they ask for used records too.
    EXPECT_EQ(DedozaZazad::FilterTouch(st->ActiveTouches(), STTouchState::Press, true), gui.seen);

    EXPECT_TRUE(st->RemoveTouchDelegate(globe.Delegate()));
    // The second removal finds nothing and says so by returning false.
    EXPECT_FALSE(st->RemoveTouchDelegate(globe.Delegate()));
    EXPECT_EQ(st->GetIndexOfTouchDelegate(globe.Delegate()), -1);
}

// Follows one finger's record through its states while counting the free records of the pool.
TEST_F(ZuduzeDispatcher, TouchRecordsGoPressHoldReleaseAndBackToThePool) {
    // The braces fill the first member of the policy, touchRecords, so this depends on that member
    // staying first.
    auto st = MakeDispatcher(DedozaZazad::ProxyKind::Touch, ZuduzePolicy{100});
    std::vector<std::string> calls;
    Handler h{"h", &calls, true};
    st->AddTouchDelegate(h.Delegate(), 0);
    // Proxy() gives the general proxy; the cast yields null if the dispatcher was not built for
    // touch.
    auto* proxy = dynamic_cast<STTouchProxy*>(st->Proxy());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->FreeRecords(), 100u);

    struct Step {
        const char* name;
        std::vector<SDL_Event> events;
        bool called;
        // The size of the list handed to the handler, checked just for frames in which it is
        // called.
        size_t listed;
        STTouchState held; // the claimed record's state after the frame
        int framesDown;
        size_t free;
    };
    // The press frame has FramesDown 0 and each Hold adds one, so two Hold frames end at 2 and the
    // release leaves it there. The pool goes from 100 to 99 and back. By default a release is not
    // submitted, so the lift calls the handler with an empty list.
    const Step steps[] = {
        {"no finger: no handler", {}, false, 0, STTouchState::Release, 0, 100},
        {"finger down", {FingerDown(4, 300, 200)}, true, 1, STTouchState::Press, 0, 99},
        {"finger still", {}, true, 1, STTouchState::Hold, 1, 99},
        {"finger moves", {FingerMove(4, 320, 210)}, true, 1, STTouchState::Hold, 2, 99},
        {"finger lifted: called with none", {FingerUp(4, 320, 210)}, true, 0, STTouchState::Release, 2, 100},
        {"after the lift: no handler", {}, false, 0, STTouchState::Release, 2, 100},
    };
    // Keeps the record after its finger is gone, so that its final state can still be read in the
    // last two steps.
    STTouchRef held;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        calls.clear();
        for (const auto& e : s.events) engine::Input::ProcessEvent(e);
        Frame();
        EXPECT_EQ(calls.size(), s.called ? 1u : 0u);
        if (s.called) {
            EXPECT_EQ(h.lastListSize, s.listed);
        }
        // Taken once, at the press; in later frames the handler's own reference is empty again
        // because nothing is in Press.
        if (h.seen && !held) {
            held = h.seen;
            ASSERT_EQ(engine::Input::touchCount(), 1);
            // The record carries the finger id the engine reports, which is compared here rather
            // than the 4 in the raw event.
            EXPECT_EQ(held->Index, engine::Input::GetTouch(0).fingerId());
        }
        if (held) {
            EXPECT_EQ(held->State, s.held);
            EXPECT_EQ(held->FramesDown, s.framesDown);
            // Events count rows from the top, records from the bottom of the 640 pixel screen: row
            // 200 becomes 440. The start stays put while the finger moves.
            EXPECT_EQ(held->StartPosition, engine::Vector2(300, 640 - 200));
        }
        EXPECT_EQ(proxy->FreeRecords(), s.free);
    }
    ASSERT_TRUE(held);
    // The lift came at the place of the last move, so the record ends at (320, 430).
    EXPECT_EQ(held->Position, engine::Vector2(320, 640 - 210));
}

// Puts down more fingers than there are records, and one case with exactly as many, where nothing
// may be refused.
TEST_F(ZuduzeDispatcher, FingersBeyondThePoolAreIgnoredForTheirWholeLife) {
    struct Case {
        int records;
        int fingers;
    };
    const Case cases[] = {{2, 3}, {100, 101}, {100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fingers) + " fingers on " + std::to_string(c.records) + " records");
        // Clears the fingers and logs of the previous case, which would otherwise count in this
        // one.
        engine::Input::ResetForTesting();
        engine::Input::Install();
        logs.clear();
        auto st = MakeDispatcher(DedozaZazad::ProxyKind::Touch, ZuduzePolicy{c.records});
        for (int f = 0; f < c.fingers; ++f) engine::Input::ProcessEvent(FingerDown(f + 1, 10.0f + float(f), 100));
        Frame();
        // With 2 records and 3 fingers 2 are kept and 1 is ignored; with 100 and 100 none is.
        const int kept = std::min(c.records, c.fingers);
        EXPECT_EQ(st->ActiveTouches().size(), size_t(kept));
        // A second frame with the same fingers down: a refused finger must not slip in later as if
        // it were new.
        Frame();
        EXPECT_EQ(st->ActiveTouches().size(), size_t(kept));
        auto* proxy = dynamic_cast<STTouchProxy*>(st->Proxy());
        // Refused fingers are remembered by the proxy, which is how it can tell them from fingers
        // it has lost.
        EXPECT_EQ(proxy->IgnoredFingers().size(), size_t(c.fingers - kept));
        // Refused at their start, so not missed: nothing to warn of.
        EXPECT_EQ(CountLogs(engine::LogType::Warning, STTouchProxy::kMissingFingerLog), 0);
        // Lifting all of them must both refill the pool and empty the list of ignored fingers, or
        // a later finger could be taken for a refused one.
        for (int f = 0; f < c.fingers; ++f) engine::Input::ProcessEvent(FingerUp(f + 1, 10, 100));
        Frame();
        EXPECT_EQ(proxy->FreeRecords(), size_t(c.records));
        EXPECT_TRUE(proxy->IgnoredFingers().empty());
        // Each case makes its own dispatcher, so the old one goes at once instead of lingering
        // into the next case.
        engine::Object::DestroyImmediate(st->gameObject());
    }
}

// Changes the handler list from inside a dispatch. Removals take effect at once, additions from
// the next dispatch on.
TEST_F(ZuduzeDispatcher, AHandlerRemovedDuringADispatchIsNotCalledAgain) {
    auto st = MakeDispatcher(DedozaZazad::ProxyKind::Touch);
    std::vector<std::string> calls;
    Handler later{"later", &calls}, added{"added", &calls};
    struct Remover {
        DedozaZazad* st;
        Handler* victim;
        Handler* toAdd;
        std::vector<std::string>* calls;
        void OnTouch(const STTouchList&) {
            calls->push_back("remover");
            // Removes a handler further down this very dispatch, itself, and adds another.
            st->RemoveTouchDelegate(victim->Delegate());
            // Removes the handler whose call is still running, so the dispatcher must not depend
            // on its entry once the call returns.
            st->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &Remover::OnTouch));
            // Priority 9 is above the remover's own 5, yet the new handler has to wait for the
            // next frame.
            st->AddTouchDelegate(toAdd->Delegate(), 9);
        }
    } remover{st.get(), &later, &added, &calls};
    // The remover runs at 5, before its victim at 1, so the victim is taken out while its turn is
    // still to come.
    st->AddTouchDelegate(DedozaZazad::OnTouchDelegate(&remover, &Remover::OnTouch), 5);
    st->AddTouchDelegate(later.Delegate(), 1);

    Frame({FingerDown(1, 100, 100)});
    // One name alone: the victim was skipped and the added handler not yet called.
    EXPECT_EQ(calls, (std::vector<std::string>{"remover"}));
    calls.clear();
    Frame();
    // The finger is still down, so there is a dispatch, and of the three handlers just the added
    // one is left.
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

// Switches the dispatcher off under a held finger, then on again while that finger is still down.
TEST_F(ZuduzeDispatcher, ReleaseAllAndDeactivateCallTheHandlersOnceWithNothing) {
    auto st = MakeDispatcher(DedozaZazad::ProxyKind::Touch);
    std::vector<std::string> calls;
    Handler h{"h", &calls, true};
    st->AddTouchDelegate(h.Delegate(), 0);
    Frame({FingerDown(1, 100, 100)});
    // A reference of the test's own, because the empty dispatch that follows clears the handler's.
    STTouchRef held = h.seen;
    ASSERT_TRUE(held);
    // Drops the call made for the press, so that the counts below start with the deactivation.
    calls.clear();

    st->Deactivate();
    // Deactivate itself calls the handler, without a frame being run, so that whoever follows a
    // finger learns that it is over.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(h.lastListSize, 0u);
    // The record held outside reads Release as well, the default policy's state for fingers let go
    // this way.
    EXPECT_EQ(held->State, STTouchState::Release);
    EXPECT_FALSE(st->IsRunning());
    // Switched off: the finger still down is not dispatched.
    Frame({FingerMove(1, 120, 100)});
    Frame();
    // Still the one call from Deactivate: neither frame while switched off added another.
    EXPECT_EQ(calls.size(), 1u);
    st->Reactivate();
    // The finger that was down across the release has no record: skipped, quietly, until lifted.
    logs.clear();
    Frame({FingerMove(1, 130, 100)});
    // The old finger moves but brings no dispatch after the restart, so the count stays at 1.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, STTouchProxy::kMissingFingerLog), 0);
    Frame({FingerUp(1, 130, 100)});
    // After the lift a new finger is served normally, which shows that the skipped one left
    // nothing behind.
    Frame({FingerDown(2, 50, 50)});
    ASSERT_TRUE(h.seen);
    EXPECT_EQ(h.seen->State, STTouchState::Press);
    // The old finger is gone from the engine's list by now, so entry 0 is the new one.
    EXPECT_EQ(h.seen->Index, engine::Input::GetTouch(0).fingerId());
}

// Notes every dispatch it is called with: each record by the letter of the pixel column it came
// down in (A 100, B 200, C 300, D 400) and its state (+ Press, = Hold, - Release), "none" for a
// dispatch without records.
struct Tracer {
    std::vector<std::string>* trace = nullptr;
    // Writes one entry for each dispatch, not for each frame, so a dispatch started between frames
    // has its own place in the trace.
    void OnTouch(const STTouchList& touches) {
        std::string call;
        for (const auto& t : touches) {
            if (!call.empty()) call += ' ';
            // Uses the start position, so a finger keeps its letter wherever it moves: 300 / 100
            // is 3, and 'A' + 3 - 1 is 'C'.
            call += char('A' + int(t->StartPosition.x / 100.0f) - 1);
            // Any state other than Press and Hold gives the minus, Cancel included.
            call += t->State == STTouchState::Press ? '+' : t->State == STTouchState::Hold ? '=' : '-';
        }
        trace->push_back(call.empty() ? "none" : call);
    }
    DedozaZazad::OnTouchDelegate Delegate() { return DedozaZazad::OnTouchDelegate(this, &Tracer::OnTouch); }
};

// Plays event scripts and compares the whole trace of dispatches with the expected text, then
// checks that no record or ignored finger is left over.
TEST_F(ZuduzeDispatcher, FingersThatOverlapOrOutliveAReleaseKeepTheirRecordsOrAreLetGoQuietly) {
    // What the test does after a frame: nothing, let go of every finger, switch the dispatcher off
    // or on, or put a new dispatcher in its place (a new scene's) with the fingers as they are.
    enum class Then { Nothing, ReleaseAll, Deactivate, Reactivate, NewDispatcher };
    // The action runs after the step's frame has been traced, so a dispatch it causes stands
    // behind that frame's entry.
    struct Step {
        std::vector<SDL_Event> events;
        Then then = Then::Nothing;
    };
    struct Case {
        const char* name;
        bool button; // a collider button over column C whose release lets every finger go
        std::vector<Step> steps;
        const char* trace;   // the dispatches, " | " between them; "." for a frame without one
        const char* pressed; // the button's events
    };
    // Row 320 is the middle of the 640 pixel screen, so it stays 320 when counted from the bottom
    // and hits the button, which sits at height 0.
    constexpr float A = 100, B = 200, C = 300, D = 400, y = 320, offButton = 500;
    ZuduzePolicy policy;
    policy.touchRecords = 100;
    // This is why the traces contain entries with a minus; without it a lift would show up as a
    // missing letter or as "none".
    policy.submitReleases = true; // a finger's last record is in the list of the frame it ends in
    // In the trace "A+ | A= B+ | none | . | D+ | D= | D-" the "none" comes from ReleaseAll after
    // the second frame. The dot is the third frame, where both old fingers move unseen. D is
    // served as a new finger, and lifting the old two in the sixth entry's frame leaves no mark.
    const Case cases[] = {
        {"two fingers overlapping",
         false,
         {{{FingerDown(1, A, y)}},
          {{FingerDown(2, B, y)}},
          {{FingerMove(1, A, 300)}},
          {{FingerUp(1, A, 300)}},
          {{FingerUp(2, B, y)}}},
         "A+ | A= B+ | A= B= | A- B= | B-",
         ""},
        {"three fingers down in one frame and up in the next",
         false,
         {{{FingerDown(1, A, y), FingerDown(2, B, y), FingerDown(3, D, y)}},
          {{FingerUp(1, A, y), FingerUp(2, B, y), FingerUp(3, D, y)}}},
         "A+ B+ D+ | A- B- D-",
         ""},
        {"down and up in one frame: pressed, then released in the next",
         false,
         {{{FingerDown(1, A, y), FingerUp(1, A, y)}}, {}, {}},
         "A+ | A- | .",
         ""},
        {"lifted and put down again in one frame: a new finger in the next",
         false,
         {{{FingerDown(1, A, y)}}, {{FingerUp(1, A, y), FingerDown(1, B, y)}}, {}, {{FingerUp(1, B, y)}}},
         "A+ | A- | B+ | B-",
         ""},
        {"two fingers held across a release of every touch: ignored until lifted",
         false,
         {{{FingerDown(1, A, y)}},
          {{FingerDown(2, B, y)}, Then::ReleaseAll},
          {{FingerMove(1, A, 250), FingerMove(2, B, 250)}},
          {{FingerDown(3, D, y)}},
          {{FingerUp(1, A, 250), FingerUp(2, B, 250)}},
          {{FingerUp(3, D, y)}}},
         "A+ | A= B+ | none | . | D+ | D= | D-",
         ""},
        {"a finger put down while the dispatcher is off",
         false,
         {{{}, Then::Deactivate},
          {{FingerDown(1, A, y)}},
          {{FingerMove(1, A, 300)}, Then::Reactivate},
          {{FingerMove(1, A, 280)}},
          {{FingerDown(2, B, y)}},
          {{FingerUp(1, A, 280)}},
          {{FingerUp(2, B, y)}}},
         ". | none | . | . | . | B+ | B= | B-",
         ""},
        {"a finger down as a new dispatcher takes over",
         false,
         {{{FingerDown(1, A, y)}, Then::NewDispatcher},
          {{FingerMove(1, A, 300)}},
          {{FingerDown(2, B, y)}},
          {{FingerUp(1, A, 300)}},
          {{FingerUp(2, B, y)}}},
         "A+ | . | B+ | B= | B-",
         ""},
        {"a finger that starts on a button and moves off, then a tap on it that lets every finger go",
         true,
         {{{FingerDown(1, A, y)}},
          {{FingerDown(2, C, y)}},
          {{FingerMove(2, offButton, y)}},
          {{FingerUp(2, offButton, y)}},
          {{FingerDown(3, C, y)}},
          {{FingerUp(3, C, y)}},
          {{FingerMove(1, A, 300)}},
          {{FingerUp(1, A, 300)}},
          {{FingerDown(4, D, y)}},
          {{FingerUp(4, D, y)}}},
         "A+ | A= C+ | A= C= | A= C- | A= C+ | none | A- C- | . | . | D+ | D-",
         "press out cancel press release"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each script reuses finger ids from 1 up, so fingers left from the case before must be
        // gone.
        engine::Input::ResetForTesting();
        engine::Input::Install();
        logs.clear();
        auto st = MakeDispatcher(DedozaZazad::ProxyKind::Touch, policy);
        std::vector<std::string> trace;
        // Lives outside the dispatcher, so the same trace goes on when a new dispatcher takes
        // over.
        Tracer tracer{&trace};
        st->AddTouchDelegate(tracer.Delegate(), 0);
        std::string pressed;
        engine::Ref<engine::GameObject> button;
        if (c.button) {
            // An orthographic camera of half height 5 on the 1136 x 640 screen: 64 pixels a unit.
            auto camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
            camera->SetOrthographic(true);
            // The view is 10 units high for 640 pixels, hence the 64 in the button's position.
            camera->SetOrthographicSize(5);
            st->MainCamera = camera;
            button = engine::GameObject::Create("Button");
            // Column 300 lies at (300 - 568) / 64 = -4.1875 units, 568 being the middle of the
            // 1136 pixel width.
            button->transform()->SetPosition({(C - 568.0f) / 64.0f, 0, 10});
            // Two units are 128 pixels, so the button covers columns 236 to 364: C is on it, while
            // A, B, D and offButton are not.
            button->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
            auto b = button->AddComponent<STColliderButton>();
            // Makes sliding off the button an event of its own: the script expects "out" when the
            // finger leaves and "cancel" when it is lifted outside.
            b->AllowMouseout = true;
            // Above the tracer's 0, so the button handles a dispatch first. The order of the trace
            // in the release step depends on it.
            b->Priority = 3;
            b->Enable();
            // Builds a listener for each event name. The name is captured by value because the
            // listener outlives this call; the text is captured by reference and is declared
            // before the button.
            auto note = [&pressed](const char* what) {
                return [&pressed, what](STColliderButton&, const STTouchRef&) {
                    pressed += pressed.empty() ? what : std::string(" ") + what;
                };
            };
            b->OnSTColliderButtonPress += note("press");
            b->OnSTColliderButtonMouseout += note("out");
            b->OnSTColliderButtonCancel += note("cancel");
            b->OnSTColliderButtonRelease += [&](STColliderButton&, const STTouchRef&) {
                // The space needs no check here, as a release comes after a press and the text is
                // not empty.
                pressed += " release";
                // Runs inside the dispatch of the lift and starts one of its own: the tracer first
                // gets the empty list, then the outer dispatch reaches it with both records
                // already released. That gives "none | A- C-" for a single frame.
                st->ReleaseAll(); // as a button that changes the view does
            };
            Frames(1); // the button registers
            // The trace should begin with the script's first step, not with the frame spent on
            // registering.
            trace.clear();
        }
        for (const Step& step : c.steps) {
            // The length before the frame shows whether any dispatch came. One frame can add two
            // entries, so the trace cannot simply be counted against the steps.
            const size_t before = trace.size();
            for (const auto& e : step.events) engine::Input::ProcessEvent(e);
            Frame();
            // Added before the step's action, so a quiet frame followed by Deactivate reads ". |
            // none" in that order.
            if (trace.size() == before) trace.push_back(".");
            switch (step.then) {
            case Then::Nothing: break;
            case Then::ReleaseAll: st->ReleaseAll(); break;
            case Then::Deactivate: st->Deactivate(); break;
            case Then::Reactivate: st->Reactivate(); break;
            case Then::NewDispatcher: {
                // The old dispatcher goes before the new one is made, and the expected trace has
                // no entry for its end: "A+" is followed directly by the dot of the next frame.
                engine::Object::DestroyImmediate(st->gameObject());
                st = MakeDispatcher(DedozaZazad::ProxyKind::Touch, policy);
                // The handlers belonged to the old dispatcher, so the tracer has to be registered
                // again.
                st->AddTouchDelegate(tracer.Delegate(), 0);
                break;
            }
            }
        }
        std::string joined;
        for (const auto& call : trace) joined += (joined.empty() ? "" : " | ") + call;
        EXPECT_EQ(joined, c.trace);
        EXPECT_EQ(pressed, c.pressed);
        // Fingers without a record must be known as ignored; a warning would mean the proxy took
        // one for a finger whose start it had missed.
        EXPECT_EQ(CountLogs(engine::LogType::Warning, STTouchProxy::kMissingFingerLog), 0);
        auto* proxy = dynamic_cast<STTouchProxy*>(st->Proxy());
        ASSERT_NE(proxy, nullptr);
        // Read from the dispatcher in place at the end, which in one case is not the one the
        // script began with.
        EXPECT_EQ(proxy->FreeRecords(), 100u) << "every record is back";
        EXPECT_TRUE(proxy->IgnoredFingers().empty()) << "nothing is ignored once every finger is up";
        // The button goes while its dispatcher still exists.
        if (button) engine::Object::DestroyImmediate(button);
        engine::Object::DestroyImmediate(st->gameObject());
    }
}

// Runs the mouse proxy, which calls handlers just for frames with a change, through a press, a
// pause, a drag and a press with Alt.
TEST_F(ZuduzeDispatcher, TheMouseReportsChangesOnlyAndAltGivesASecondFinger) {
    using namespace engine::testing;
    auto st = MakeDispatcher(DedozaZazad::ProxyKind::Mouse);
    std::vector<std::string> calls;
    Handler h{"h", &calls};
    st->AddTouchDelegate(h.Delegate(), 0);
    auto* mouse = dynamic_cast<STMouseProxy*>(st->Proxy());
    ASSERT_NE(mouse, nullptr);

    struct Step {
        const char* name;
        std::vector<SDL_Event> events;
        // Left Alt makes the one button count as two fingers, so that step lists 2.
        size_t listed; // 0: no call at all
        STTouchState first;
        STTouchState third;
        int framesDown;
    };
    // The mouse counts its press frame as 1, where a touch record has 0 there. The count goes on
    // in the silent frame: it reaches 3 without a call and 4 at the move, then returns to 0 with
    // the release.
    const Step steps[] = {
        {"nothing", {}, 0, STTouchState::Release, STTouchState::Release, 0},
        {"left down", {MouseDown(100, 100)}, 1, STTouchState::Press, STTouchState::Release, 1},
        {"held: the change to Hold is reported", {}, 1, STTouchState::Hold, STTouchState::Release, 2},
        {"held still: no call", {}, 0, STTouchState::Hold, STTouchState::Release, 3},
        {"moved", {MouseMove(110, 100)}, 1, STTouchState::Hold, STTouchState::Release, 4},
        {"left up", {MouseUp(110, 100)}, 1, STTouchState::Release, STTouchState::Release, 0},
        {"left with alt",
         {Key(SDL_KEYDOWN, SDLK_LALT), MouseDown(50, 60)},
         2,
         STTouchState::Press,
         STTouchState::Press,
         1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        calls.clear();
        for (const auto& e : s.events) engine::Input::ProcessEvent(e);
        Frame();
        EXPECT_EQ(calls.size(), s.listed ? 1u : 0u);
        if (s.listed) {
            EXPECT_EQ(h.lastListSize, s.listed);
        }
        // Read from the proxy itself, not from the list, because the states have to hold in frames
        // without a call too.
        EXPECT_EQ(mouse->Touch(0)->State, s.first);
        // Record 0 is the left button's and record 2 the one Alt adds; it stays in Release until
        // the last step.
        EXPECT_EQ(mouse->Touch(2)->State, s.third);
        EXPECT_EQ(mouse->Touch(0)->FramesDown, s.framesDown);
        EXPECT_EQ(mouse->Touch(0)->Index, 0);
        // Both records carry index 0, so the index does not tell the mouse's fingers apart.
        EXPECT_EQ(mouse->Touch(2)->Index, 0);
    }
}

// Builds the component by hand instead of through MakeDispatcher, whose result is already running,
// so that the start itself can be watched.
TEST_F(ZuduzeDispatcher, NothingIsDispatchedBeforeTheSecondFrameEnds) {
    auto go = engine::GameObject::Create("DedozaZazad");
    auto st = go->AddComponent<DedozaZazad>();
    // Set before the first frame, as the start-up that follows is what needs the kind.
    st->proxyKind = DedozaZazad::ProxyKind::Touch;
    std::vector<std::string> calls;
    Handler h{"h", &calls};
    st->AddTouchDelegate(h.Delegate(), 0);
    engine::Input::ProcessEvent(FingerDown(1, 10, 10));
    Frame();
    // One frame is not enough: the dispatcher has not started, and the finger already down has
    // reached nobody.
    EXPECT_FALSE(st->IsStarted());
    EXPECT_TRUE(calls.empty());
    Frame();
    Frame();
    EXPECT_TRUE(st->IsStarted());
    // Once started, the component is the one that the static lookup returns.
    EXPECT_EQ(DedozaZazad::Instance().get(), st.get());
}

// The policy of a game whose claimants keep records past their fingers' end (pooled, retained
// records), whose releases read Cancel, and whose desktop plays through the touch records.
ZuduzePolicy KeptRecordsPolicy(int records) {
    ZuduzePolicy p;
    // With the growing pool chosen below this is just the number to begin with, not a limit.
    p.touchRecords = records;
    p.touchRecycling = ZuduzePolicy::TouchRecycling::UnheldGrowing;
    p.releaseAllAs = STTouchStateOnRelease::Cancel;
    p.releaseWhileUiSelected = true;
    p.mouseAsFinger = true;
    p.submitReleases = true;
    return p;
}

// Starts with a pool of one record, so a single held reference is enough to force a second one
// into being.
TEST_F(ZuduzeDispatcher, AHeldRecordIsNotReusedAndAReusedOneStartsFresh) {
    auto st = MakeDispatcher(DedozaZazad::ProxyKind::Touch, KeptRecordsPolicy(1));
    std::vector<std::string> calls;
    Handler h{"h", &calls, true};
    st->AddTouchDelegate(h.Delegate(), 0);
    auto* proxy = dynamic_cast<STTouchProxy*>(st->Proxy());
    ASSERT_NE(proxy, nullptr);

    // A finger that moves, so its record carries a step, then lifts; its claimant keeps it.
    Frame({FingerDown(1, 100, 100)});
    // This reference is what keeps the record out of reuse after its finger has lifted.
    STTouchRef kept = h.seen;
    ASSERT_TRUE(kept);
    Frame({FingerMove(1, 140, 100)});
    // From column 100 to 140 in one frame; the previous position is still that of the press.
    EXPECT_EQ(kept->DeltaPosition, engine::Vector2(40, 0));
    EXPECT_EQ(kept->PrevPosition, engine::Vector2(100, 640 - 100));
    Frame({FingerUp(1, 140, 100)});
    EXPECT_EQ(h.lastListSize, 1u) << "the ending record is in its last frame's list";
    EXPECT_EQ(kept->State, STTouchState::Release);

    // A second finger while the first record is still held: a new record, the kept one untouched.
    Frame({FingerDown(2, 300, 300)});
    ASSERT_TRUE(h.seen);
    STTouchRef second = h.seen;
    EXPECT_NE(second, kept);
    // Still Release: had the record been reused, it would read Press for the second finger.
    EXPECT_EQ(kept->State, STTouchState::Release);
    // One record to begin with and one made for the second finger.
    EXPECT_EQ(proxy->MadeRecords(), 2u) << "the pool grows instead of refusing the finger";
    Frame({FingerUp(2, 300, 300)});

    // Let go of both: the next press reuses one of them, with nothing of its last finger left.
    const STTouch* oldFirst = kept.get();
    const STTouch* oldSecond = second.get();
    // The handler's own reference is already empty, since no press was in the list of the last
    // lift. With these two gone nobody outside the pool holds a record.
    kept = nullptr;
    second = nullptr;
    // Two frames of 0.25 move the clock on, so that a start time left over from an earlier finger
    // could not pass the check for more than 0.5.
    Frames(2, 0.25);
    Frame({FingerDown(3, 500, 100)});
    ASSERT_TRUE(h.seen);
    // Either record will do; which of the free ones is handed out first is left open.
    EXPECT_TRUE(h.seen.get() == oldFirst || h.seen.get() == oldSecond);
    EXPECT_EQ(proxy->MadeRecords(), 2u);
    EXPECT_EQ(h.seen->State, STTouchState::Press);
    // The old finger had moved by 40, so a step of zero and equal positions show that the record
    // was reset.
    EXPECT_EQ(h.seen->DeltaPosition, engine::Vector2(0.0f));
    EXPECT_EQ(h.seen->PrevPosition, h.seen->StartPosition);
    EXPECT_EQ(h.seen->Position, h.seen->StartPosition);
    EXPECT_FLOAT_EQ(h.seen->StartTime, engine::Time::time());
    EXPECT_GT(h.seen->StartTime, 0.5f);
    EXPECT_FALSE(h.seen->UserData);
}

// Lets go of two claimed fingers in two ways, by a frame with a selected UI object and by a pause,
// and expects the same outcome.
TEST_F(ZuduzeDispatcher, ASelectedUiObjectOrAPauseCancelsEveryFingerOnce) {
    struct Case {
        const char* name;
        bool pause; // else a UI object is selected
    };
    for (const Case c : {Case{"a UI object selected", false}, Case{"the app paused", true}}) {
        SCOPED_TRACE(c.name);
        engine::Input::ResetForTesting();
        engine::Input::Install();
        auto st = MakeDispatcher(DedozaZazad::ProxyKind::Touch, KeptRecordsPolicy(4));
        std::vector<std::string> calls;
        Handler a{"a", &calls, true}, b{"b", &calls, true};
        st->AddTouchDelegate(a.Delegate(), 2);
        // The lower priority makes b second: a claims the first press, so b finds the other one
        // and each holds a finger of its own.
        st->AddTouchDelegate(b.Delegate(), 1);
        Frame({FingerDown(1, 100, 100), FingerDown(2, 200, 100)});
        ASSERT_TRUE(a.seen && b.seen);
        // Copied now, because the empty dispatch below clears what the handlers have seen.
        const STTouchRef first = a.seen, second = b.seen;
        calls.clear();

        auto selected = engine::GameObject::Create("selected");
        if (c.pause) {
            // Called directly with no frame after it, so the handlers are told within this very
            // call.
            st->OnApplicationPause(true);
        } else {
            engine::EventSystem::current()->SetSelectedGameObject(selected);
            // The selection takes effect when a frame is run; the move in that frame does not
            // reach the handlers as a record.
            Frame({FingerMove(1, 120, 100)});
        }
        // Each handler is called once, in priority order, even though two fingers were let go.
        EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(a.lastListSize, 0u);
        EXPECT_EQ(b.lastListSize, 0u);
        // Cancel instead of Release, as the policy's releaseAllAs asks; Ended() below covers this
        // state as well.
        EXPECT_EQ(first->State, STTouchState::Cancel);
        EXPECT_EQ(second->State, STTouchState::Cancel);
        EXPECT_TRUE(first->Ended());
        // The selection would otherwise last into the next case and release its fingers at once.
        if (auto* es = engine::EventSystem::currentOrNull()) es->SetSelectedGameObject(nullptr);
        engine::Object::DestroyImmediate(st->gameObject());
    }
}

// Lets the left button run through the touch proxy, alone and beside a real finger.
TEST_F(ZuduzeDispatcher, TheMouseIsOneFingerOfTheTouchRecords) {
    using namespace engine::testing;
    auto st = MakeDispatcher(DedozaZazad::ProxyKind::Touch, KeptRecordsPolicy(2));
    std::vector<std::string> calls;
    Handler h{"h", &calls};
    st->AddTouchDelegate(h.Delegate(), 0);
    STTouchRef mouse;
    struct Step {
        const char* name;
        std::vector<SDL_Event> events;
        size_t listed; // 0: no call
        STTouchState state;
        engine::Vector2 delta;
    };
    // Upward counts as positive: from (100, 100) to (130, 90) the step is (30, 10). The release at
    // an unchanged place keeps the last step (10, 0), while a still Hold frame has zero. Releases
    // are submitted, so the lift of both lists 2.
    const Step steps[] = {
        {"nothing", {}, 0, STTouchState::Release, {0, 0}},
        {"left down", {MouseDown(100, 100)}, 1, STTouchState::Press, {0, 0}},
        {"held still", {}, 1, STTouchState::Hold, {0, 0}},
        {"dragged", {MouseMove(130, 90)}, 1, STTouchState::Hold, {30, 10}},
        {"dragged with a finger down beside it",
         {MouseMove(140, 90), FingerDown(5, 600, 300)},
         2,
         STTouchState::Hold,
         {10, 0}},
        {"left up", {MouseUp(140, 90), FingerUp(5, 600, 300)}, 2, STTouchState::Release, {10, 0}},
        {"right button: not a finger", {MouseDown(10, 10, SDL_BUTTON_RIGHT)}, 0, STTouchState::Release, {10, 0}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        calls.clear();
        // Gives up the handler's reference by hand, since in a frame without a call nothing would
        // replace it.
        h.seen = nullptr;
        for (const auto& e : s.events) engine::Input::ProcessEvent(e);
        Frame();
        EXPECT_EQ(calls.size(), s.listed ? 1u : 0u);
        if (s.listed) {
            EXPECT_EQ(h.lastListSize, s.listed);
            // In the first frame that lists anything the mouse is alone, so the front record must
            // be its own. Holding it keeps the record from being reused, so the last step can
            // still read it.
            if (!mouse) mouse = st->ActiveTouches().front();
        }
        // Before the press there is no record to check.
        if (!mouse) continue;
        // The mouse has an id of its own, which tells it from the screen's fingers in the same
        // list.
        EXPECT_EQ(mouse->Index, STTouchProxy::kMouseFingerId);
        EXPECT_EQ(mouse->State, s.state);
        EXPECT_EQ(mouse->DeltaPosition, s.delta);
        // Row 100 becomes 539, one less than a finger's 540 for the same number.
        EXPECT_EQ(mouse->StartPosition, engine::Vector2(100, 640 - 1 - 100)); // the mouse counts pixel rows
    }
}

// Tests the filter on a list made by hand, with no dispatcher or input behind it.
TEST(ZuduzeFilterTouch, FirstRecordInTheStateAndFreeUnlessUsedOnesCount) {
    auto rec = [](STTouchState s, bool used, int index) {
        auto t = std::make_shared<STTouch>();
        t->State = s;
        t->Used = used;
        t->Index = index;
        return t;
    };
    // Index 2 is the first press but used, so a search for free presses has to go on to 3.
    const STTouchList list{rec(STTouchState::Hold, false, 1), rec(STTouchState::Press, true, 2),
                           rec(STTouchState::Press, false, 3), rec(STTouchState::Press, false, 4)};
    struct Case {
        STTouchState state;
        bool useUsed;
        // Serves as the extra condition; 0 lets every record of the list through.
        int minIndex;
        int expected; // 0: none
    };
    // With a minimum of 4 the free press 3 is passed over and 4 found. With 5 nothing qualifies,
    // even with used ones allowed.
    const Case cases[] = {
        {STTouchState::Press, false, 0, 3},  {STTouchState::Press, true, 0, 2},  {STTouchState::Hold, false, 0, 1},
        {STTouchState::Release, true, 0, 0}, {STTouchState::Press, false, 4, 4}, {STTouchState::Press, true, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.state)) + (c.useUsed ? " used too" : " free"));
        const auto found = DedozaZazad::FilterTouch(
            list, c.state, [&](const STTouch& t) { return t.Index >= c.minIndex; }, c.useUsed);
        // Indices in the list start at 1, so 0 is free to stand for an empty result.
        EXPECT_EQ(found ? found->Index : 0, c.expected);
    }
    // Any state: the first passing the condition (used ones skipped unless asked for).
    const auto even = [](const STTouch& t) { return t.Index % 2 == 0; };
    // Of the even indices 2 and 4 the first is used, so the free search returns 4 and the other
    // one 2.
    EXPECT_EQ(DedozaZazad::FilterTouch(list, even, false)->Index, 4);
    EXPECT_EQ(DedozaZazad::FilterTouch(list, even, true)->Index, 2);
    // Without a dispatcher the frame's lookups find nothing.
    EXPECT_EQ(DedozaZazad::FilterTouch(STTouchState::Press, false), nullptr);
    // With no dispatcher there is no list of active touches to search, and the result is empty,
    // not an error.
    EXPECT_EQ(DedozaZazad::FilterTouch(STTouchState::Press, even, true), nullptr);
    // The only press used: none unless used ones count.
    const STTouchList onlyUsed{rec(STTouchState::Press, true, 7)};
    EXPECT_EQ(DedozaZazad::FilterTouch(onlyUsed, STTouchState::Press, false), nullptr);
    EXPECT_NE(DedozaZazad::FilterTouch(onlyUsed, STTouchState::Press, true), nullptr);
}

} // namespace
} // namespace GamesKit::Zuduze
