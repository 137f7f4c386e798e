// Touch dispatch from scripted SDL events through the real frame loop: phase order, priorities
// and swallowing, unbound claims, changes made from inside callbacks, failing observers, mouse
// emulation and switching the dispatcher off.
#include "framework/presentation/Touch/TouchDispatcher.h"

#include "SdlEvents.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineFixture.h"
#include "framework/core/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using namespace pipkin_test;
using namespace VumoTouch;

namespace {

// Drives the dispatcher with scripted input, one frame at a time, and compares the calls it makes
// with expected lines. All recorders append to the fixture's one log, so a comparison checks the
// order between observers as well as the calls themselves. Take hands over the lines and empties
// the log, so an expectation covers what happened since the previous Take. Finger ids are read
// back from the dispatcher's touch list after a frame. Observers are registered by address, so
// they must be removed or cleared before they are destroyed.
std::string Id(const TouchPtr& t) { return std::to_string(t->Identifier()); }

// A single-touch observer that writes "<name> <call> <finger>" lines.
class TouchRecorder : public ISingleTouchObserver {
public:
    TouchRecorder(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    std::string name;
    std::vector<std::string>& log;
    // The answer to OnTouchBegan. After false the finger is not bound to this observer, so its
    // later moves and end are not sent here.
    bool takes = true;
    bool throwsOnBegan = false;
    std::function<void()> onBegan;

    // The line is written first, so the call shows up even when it throws, and the hook runs
    // before the throw, so changes it makes to the dispatcher are already requested when the
    // exception leaves.
    bool OnTouchBegan(const TouchPtr& t) override {
        log.push_back(name + " began " + Id(t));
        if (onBegan) onBegan();
        if (throwsOnBegan) throw std::runtime_error("observer failed");
        return takes;
    }
    void OnTouchMoved(const TouchPtr& t) override { log.push_back(name + " moved " + Id(t)); }
    void OnTouchEnded(const TouchPtr& t) override { log.push_back(name + " ended " + Id(t)); }
    void OnTouchCancelled(const TouchPtr& t) override { log.push_back(name + " cancelled " + Id(t)); }
};

class UnboundRecorder : public TouchRecorder, public IUnboundSingleTouchObserver {
public:
    using TouchRecorder::TouchRecorder;
    // Returning true from an unbound call claims the finger. The other three unbound calls return
    // false, so this recorder can claim only on a move.
    bool claimsOnMove = true;
    bool OnUnboundTouchBegan(const TouchPtr& t) override {
        log.push_back(name + " unbound-began " + Id(t));
        return false;
    }
    bool OnUnboundTouchMoved(const TouchPtr& t) override {
        log.push_back(name + " unbound-moved " + Id(t));
        return claimsOnMove;
    }
    bool OnUnboundTouchEnded(const TouchPtr& t) override {
        log.push_back(name + " unbound-ended " + Id(t));
        return false;
    }
    bool OnUnboundTouchCancelled(const TouchPtr& t) override {
        log.push_back(name + " unbound-cancelled " + Id(t));
        return false;
    }
};

class MultiRecorder : public IMultiTouchObserver {
public:
    explicit MultiRecorder(std::vector<std::string>& log) : log(log) {}
    std::vector<std::string>& log;
    // Writes one line per call with all ids in it, so three fingers in one call ("multi began 0 1
    // 2") can be told from three separate calls.
    void Write(const char* what, const std::vector<TouchPtr>& ts) {
        std::string line = std::string("multi ") + what;
        for (auto& t : ts) line += " " + Id(t);
        log.push_back(line);
    }
    void OnTouchesBegan(std::vector<TouchPtr> ts) override { Write("began", ts); }
    void OnTouchesMoved(std::vector<TouchPtr> ts) override { Write("moved", ts); }
    void OnTouchesEnded(std::vector<TouchPtr> ts) override { Write("ended", ts); }
    void OnTouchesCancelled(std::vector<TouchPtr> ts) override { Write("cancelled", ts); }
};

class TouchDispatcherTest : public TouchFixture {
protected:
    void SetUp() override {
        TouchFixture::SetUp();
        dispatcher = TouchDispatcher::Instance();
    }
    // Clears the dispatcher while the recorders still exist, since it holds their addresses. The
    // check is for a test that has set the reference to null.
    void TearDown() override {
        if (dispatcher) dispatcher->Clear();
        TouchFixture::TearDown();
    }
    // Finger ids as the engine gives them out, in the order the fingers came down.
    std::string Finger(int index) {
        // The index is a place in the current list, not a fixed finger number: once an ended touch
        // is dropped, the later ones move up. An index past the end throws.
        return std::to_string(dispatcher->Touches().at(static_cast<size_t>(index))->Identifier());
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    // Must stay above the recorders, which keep a reference to it: members are built in this order
    // and destroyed in reverse.
    std::vector<std::string> log;
    TouchRecorder high{"high", log}, low{"low", log}, extra{"extra", log};
    UnboundRecorder picker{"picker", log};
    MultiRecorder multi{log};
    Ref<TouchDispatcher> dispatcher;
};

TEST_F(TouchDispatcherTest, PhasesAreDispatchedCancelledEndedStationaryMovedBegan) {
    high.takes = true;
    dispatcher->Add(&high, 0, true);
    Frame({FingerDown(1, 100, 100), FingerDown(2, 300, 100)});
    std::string a = Finger(0), b = Finger(1);
    Frame({FingerMove(2, 320, 100)}); // a stationary, b moved
    Take();
    // a lifts, b is still, a new finger c comes down.
    Frame({FingerUp(1, 100, 100), FingerDown(3, 500, 100)});
    // The touch that ended in this frame is still listed, so c is at index 2; a is dropped one
    // frame later.
    std::string c = Finger(2);
    // The order comes from the phases, not from the events. b gets a moved line although no event
    // was fed for it, because a still finger is reported through OnTouchMoved too.
    EXPECT_EQ(Take(), (std::vector<std::string>{"high ended " + a, "high moved " + b, "high began " + c}));
    Frame();
    EXPECT_EQ(dispatcher->TouchCount(), 2); // the ended touch was dropped

    // A finger the platform stops reporting without an end passes through one cancel.
    Input::ResetForTesting();
    Input::Install();
    Take();
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"high cancelled " + b, "high cancelled " + c}));
    Frame();
    EXPECT_EQ(dispatcher->TouchCount(), 0);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TouchDispatcherTest, SwallowingTakesTheTouchFromLaterObserversInEveryPhase) {
    // Registered before high but with a lower priority, so it is the priority and not the order of
    // the calls that puts high first.
    dispatcher->Add(&low, 5, true);
    dispatcher->Add(&high, 10, true);
    dispatcher->Add(&multi, 0);
    Frame({FingerDown(1, 100, 100)});
    Frame({FingerMove(1, 120, 100)});
    Frame({FingerUp(1, 120, 100)});
    std::string f = "0";
    auto lines = Take();
    ASSERT_EQ(lines.size(), 3u);
    // rfind from position 0 can match only at the start, so this is a prefix test that leaves the
    // finger id open.
    EXPECT_EQ(lines[0].rfind("high began", 0), 0u);
    EXPECT_EQ(lines[1].rfind("high moved", 0), 0u);
    EXPECT_EQ(lines[2].rfind("high ended", 0), 0u); // neither low nor multi heard anything
}

TEST_F(TouchDispatcherTest, NonSwallowingObserversShareTheTouch) {
    // high takes the finger without swallowing it, so low is asked as well and both are bound and
    // hear the end. low does swallow, so multi at priority 0 gets nothing.
    dispatcher->Add(&high, 10, false);
    dispatcher->Add(&low, 5, true);
    dispatcher->Add(&multi, 0);
    Frame({FingerDown(1, 100, 100)});
    std::string f = Finger(0);
    Frame({FingerUp(1, 100, 100)});
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"high began " + f, "low began " + f, "high ended " + f, "low ended " + f}));
}

TEST_F(TouchDispatcherTest, EqualPrioritiesAreAskedInRegistrationOrderAndHigherFirst) {
    // With everybody declining, the dispatch runs through the whole list and the log shows the
    // full order. The swallow flags have no effect here, as a finger that is not taken is not
    // swallowed.
    high.takes = low.takes = extra.takes = false;
    dispatcher->Add(&low, 1, true);
    dispatcher->Add(&high, 1, true);
    dispatcher->Add(&extra, 2, true);
    dispatcher->Add(&low, 3, true); // a later change of priority keeps its place among equals
    dispatcher->Add(&low, 1, true);
    dispatcher->Add(&multi, 0);
    Frame({FingerDown(1, 100, 100)});
    std::string f = Finger(0);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"extra began " + f, "low began " + f, "high began " + f, "multi began " + f}));
}

TEST_F(TouchDispatcherTest, AnUntakenTouchIsClaimedByAnUnboundObserverAndThenBound) {
    high.takes = false;
    picker.takes = false;
    dispatcher->Add(&high, 10, true);
    dispatcher->Add(&picker, 5, true);
    Frame({FingerDown(1, 100, 100)});
    std::string f = Finger(0);
    // picker is asked twice about the same finger: first as an ordinary observer, where it
    // declines, then through the unbound call, which returns false and leaves the finger unbound.
    EXPECT_EQ(Take(), (std::vector<std::string>{"high began " + f, "picker began " + f, "picker unbound-began " + f}));
    Frame({FingerMove(1, 150, 100)});
    // The unbound move returns true and binds the finger to picker. high declined at the start and
    // is not asked again.
    EXPECT_EQ(Take(), (std::vector<std::string>{"picker unbound-moved " + f}));
    EXPECT_TRUE(dispatcher->Touches()[0]->IsBound());
    Frame({FingerMove(1, 180, 100)});
    Frame({FingerUp(1, 180, 100)});
    // Once bound, the finger arrives through the ordinary calls. That picker.takes is false no
    // longer matters, since it is only read when a touch begins.
    EXPECT_EQ(Take(), (std::vector<std::string>{"picker moved " + f, "picker ended " + f}));
}

TEST_F(TouchDispatcherTest, ChangesFromInsideACallbackWaitForTheDispatchToEnd) {
    high.takes = false;
    high.onBegan = [&] {
        dispatcher->Add(&low, 100, true); // not asked in this dispatch
        dispatcher->Remove(&extra);       // removed, then added again: the removal stands
        dispatcher->Add(&extra, 7, true);
    };
    dispatcher->Add(&high, 10, true);
    dispatcher->Add(&extra, 1, true);
    extra.takes = false;
    Frame({FingerDown(1, 100, 100)});
    std::string f = Finger(0);
    // extra was registered at priority 1 and high declined, yet extra has no line: a removed
    // observer is passed over even in the dispatch that is still running.
    EXPECT_EQ(Take(), (std::vector<std::string>{"high began " + f}));
    high.onBegan = nullptr;
    Frame({FingerDown(2, 300, 100)});
    std::string g = Finger(1);
    // low now has priority 100 and swallows, so high is not asked. The first finger adds no moved
    // line because nobody took it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"low began " + g})); // sorted first; extra is gone
    ASSERT_EQ(dispatcher->Touches().size(), 2u);
}

TEST_F(TouchDispatcherTest, AThrowingObserverNeitherStopsTheDispatchNorLeavesItLocked) {
    high.throwsOnBegan = true;
    high.onBegan = [&] { dispatcher->Add(&extra, 50, true); };
    dispatcher->Add(&high, 10, true);
    dispatcher->Add(&low, 5, true);
    // Keeps the expected exception out of the test output. It is still recorded, as the log count
    // below shows.
    Debug::SetPrintEnabled(false);
    Frame({FingerDown(1, 100, 100)});
    Debug::SetPrintEnabled(true);
    std::string f = Finger(0);
    // An observer that throws has not taken the touch, so low is asked next even though high was
    // added as swallowing.
    EXPECT_EQ(Take(), (std::vector<std::string>{"high began " + f, "low began " + f}));
    EXPECT_EQ(CountLogs(LogType::Exception, "observer failed"), 1);
    // The addition made inside the failing callback was applied, and the handler is unlocked.
    Frame({FingerDown(2, 300, 100)});
    auto lines = Take();
    // Searched for and not compared as a whole, because low still holds the first finger and
    // writes a moved line in the same frame.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "extra began " + Finger(1)), lines.end());
    // Clear throws while a dispatch holds the lock, so this also shows that the exception did not
    // leave it held.
    EXPECT_NO_THROW(dispatcher->Clear());
}

TEST_F(TouchDispatcherTest, ClearDuringADispatchThrows) {
    bool threw = false;
    high.onBegan = [&] {
        // Caught inside the callback because the dispatcher catches and logs whatever an observer
        // throws, so the exception would not reach the test body.
        try {
            dispatcher->Clear();
        } catch (const VumoCore::InvalidOperationException& e) {
            threw = std::string(e.what()) == "Dispatcher is locked.";
        }
    };
    dispatcher->Add(&high, 0, true);
    Frame({FingerDown(1, 100, 100)});
    EXPECT_TRUE(threw);
    // The refused Clear left the touch in place.
    EXPECT_EQ(dispatcher->TouchCount(), 1);
}

TEST_F(TouchDispatcherTest, TheMouseMakesOneTouchThatMovesEveryFrameWhileHeld) {
    dispatcher->Add(&high, 0, true);
    Frame({MouseMove(200, 300), MouseDown(200, 300)});
    ASSERT_EQ(dispatcher->TouchCount(), 1);
    TouchPtr mouse = dispatcher->Touches()[0];
    EXPECT_EQ(mouse->Identifier(), -1);
    // Window rows run from 0 at the top to 639 at the bottom, so row 300 becomes 639 - 300 = 339.
    // That is one less than FingerAt gives for the same y, which subtracts from the full height of
    // 640.
    EXPECT_EQ(mouse->Position(), (Vector2{200, 639 - 300}));
    Frame(); // held still: moved, never stationary
    Frame({MouseMove(210, 300)});
    Frame({MouseUp(210, 300)});
    // One line for each of the four frames: press, held still, moved, released.
    EXPECT_EQ(Take(), (std::vector<std::string>{"high began -1", "high moved -1", "high moved -1", "high ended -1"}));
    // From x 200 to 210 is 10 pixels. The pointer held by the test keeps the touch readable after
    // it has ended.
    EXPECT_FLOAT_EQ(mouse->DistanceMovedInPixels(), 10.0f);
    Frame();
    EXPECT_EQ(dispatcher->TouchCount(), 0);

    // While a finger is reported, a mouse press makes no touch.
    Frame({FingerDown(4, 50, 50), MouseDown(200, 300)});
    ASSERT_EQ(dispatcher->TouchCount(), 1);
    // The mouse touch has id -1, so an id of 0 or more shows that the one touch is the finger's.
    EXPECT_GE(dispatcher->Touches()[0]->Identifier(), 0);
}

TEST_F(TouchDispatcherTest, SwitchingOffCancelsAllTouchesInOneDispatch) {
    dispatcher->Add(&multi, 0);
    Frame({FingerDown(1, 100, 100), FingerDown(2, 200, 100), FingerDown(3, 300, 100)});
    std::string ids = Finger(0) + " " + Finger(1) + " " + Finger(2);
    Take();
    // The cancels go out during this call; no frame is run before the log is checked.
    dispatcher->SetEnabled(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"multi cancelled " + ids}));
    EXPECT_EQ(dispatcher->TouchCount(), 0);
    Frame({FingerMove(1, 120, 100)});
    EXPECT_TRUE(Take().empty());

    // On again, the fingers still down come back as new touches.
    dispatcher->SetEnabled(true);
    Frame({FingerMove(1, 130, 100)});
    // Only finger 1 has an event in this frame, yet all three begin again, with the ids they had
    // before and in a single call.
    EXPECT_EQ(Take(), (std::vector<std::string>{"multi began " + ids}));
    EXPECT_EQ(dispatcher->TouchCount(), 3);
}

TEST_F(TouchDispatcherTest, AnObserverMaySwitchTheDispatcherOffFromItsCallback) {
    // As the shell does when a tap starts a scene change.
    struct Switcher : TouchRecorder {
        using TouchRecorder::TouchRecorder;
        Ref<TouchDispatcher> dispatcher;
        void OnTouchEnded(const TouchPtr& t) override {
            // Logged before switching off, because the cancels sent by SetEnabled are written
            // during that call and would otherwise come first.
            TouchRecorder::OnTouchEnded(t);
            dispatcher->SetEnabled(false);
        }
    } switcher{"switch", log};
    switcher.dispatcher = dispatcher;
    dispatcher->Add(&switcher, 10, true);
    dispatcher->Add(&low, 0, true);
    low.takes = true;
    Frame({FingerDown(1, 100, 100)});
    std::string first = Finger(0);
    Take();
    // Lets the second finger pass to low, so that at the switch-off a different observer is
    // holding a touch.
    switcher.takes = false;
    Frame({FingerDown(2, 300, 100)}); // low holds the second finger
    std::string second = Finger(1);
    Take();
    // switcher would accept the third finger if it were offered, so its missing began line shows
    // that the finger was not handed out.
    switcher.takes = true;
    // The first finger ends while a third comes down in the same frame.
    Frame({FingerUp(1, 100, 100), FingerDown(3, 500, 100)});
    // The first finger has already had its end and gets no cancel on top of it. The second was
    // still held by low, so low is told it is cancelled.
    EXPECT_EQ(Take(), (std::vector<std::string>{"switch ended " + first, "low cancelled " + second}))
        << "the switch cancels what is held; the new finger is not handed out";
    EXPECT_FALSE(dispatcher->enabled());
    EXPECT_EQ(dispatcher->TouchCount(), 0);
    // switcher is local to this test and registered by address, so it has to go before the body
    // ends. Left in, it would also take the returning fingers ahead of low.
    dispatcher->Remove(&switcher);
    dispatcher->SetEnabled(true);
    Frame({FingerMove(3, 510, 100)});
    EXPECT_EQ(Take().size(), 2u) << "both fingers still down come back to low as new touches";
    EXPECT_NO_THROW(dispatcher->Clear());
}

TEST_F(TouchDispatcherTest, SwitchingOffBeforeAnEndIsHandedOutStillEndsThatTouch) {
    // The cancelled phase comes first: switching off there must not swallow an end that waits
    // in a later phase of the same frame.
    struct Switcher : TouchRecorder {
        using TouchRecorder::TouchRecorder;
        Ref<TouchDispatcher> dispatcher;
        void OnTouchCancelled(const TouchPtr& t) override {
            TouchRecorder::OnTouchCancelled(t);
            dispatcher->SetEnabled(false);
        }
    } switcher{"switch", log};
    switcher.dispatcher = dispatcher;
    dispatcher->Add(&switcher, 10, true);
    dispatcher->Add(&low, 0, true);
    Input::InjectTouch(1, engine::TouchPhase::Began, {100, 100});
    Frame();
    std::string first = Finger(0);
    switcher.takes = false;
    Input::InjectTouch(2, engine::TouchPhase::Began, {300, 100});
    Frame(); // low holds the second finger
    std::string second = Finger(1);
    Take();
    // Injecting touches sets the phase directly, which puts a cancel for one finger and an end for
    // another into the same frame.
    Input::InjectTouch(1, engine::TouchPhase::Canceled, {100, 100});
    Input::InjectTouch(2, engine::TouchPhase::Ended, {300, 100});
    Frame();
    // low's finger had an end waiting, but the switch-off happens in the earlier cancelled phase
    // and cancels everything held. low therefore hears exactly one closing call, a cancel in place
    // of the end.
    EXPECT_EQ(Take(), (std::vector<std::string>{"switch cancelled " + first, "low cancelled " + second}));
    EXPECT_EQ(dispatcher->TouchCount(), 0);
    dispatcher->Remove(&switcher);
    dispatcher->SetEnabled(true);
}

TEST_F(TouchDispatcherTest, InstanceIsKeptAcrossScenesAndNotCreatedAfterQuit) {
    EXPECT_EQ(dispatcher->gameObject()->name(), "TouchDispatcher");
    EXPECT_EQ(dispatcher->gameObject()->scene(), SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(TouchDispatcher::Instance(), dispatcher);

    // A second dispatcher placed in a scene removes itself.
    auto second = GameObject::Create("Another")->AddComponent<TouchDispatcher>();
    Frames(1);
    // The reference tests false once the component it points to has been destroyed.
    EXPECT_FALSE(second);

    Engine::Quit();
    EXPECT_EQ(TouchDispatcher::State(), TouchDispatcher::TouchDispatcherState::Quit);
    Engine::ResetForTesting(false);
    // After a quit, Instance returns an empty reference and does not make a new dispatcher, so
    // callers that can run this late must check the result.
    EXPECT_FALSE(TouchDispatcher::Instance());
    // Makes TearDown skip its Clear, since the dispatcher is gone after the reset.
    dispatcher = nullptr;
}

} // namespace
