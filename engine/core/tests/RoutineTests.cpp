// Resumable routines: stepping order, waits, nesting, stopping, and their tie to the host object.
#include "engine/core/AsyncOperation.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Runs small resumable functions on a host component, one frame at a time, and checks what each
// step left behind. The routines write to a trace, a flag or a counter owned by the test,
// StartCoroutine runs the first step, and Frames moves them on, so the asserted values tell which
// step ran in which frame. Most routines take that storage by reference, so it has to outlive
// them. The later tests take the host away, throw inside a step, or wait on operations, predicates
// and delayed calls.
class RoutineHost : public Component {};

// A polled wait whose end the test decides from outside by clearing the flag.
struct Flag : CustomYieldInstruction {
    bool waiting = true;
    bool keepWaiting() const override { return waiting; }
};

class RoutineTest : public engine::testing::EngineFixture {
protected:
    // The local object handle ends with this call; tests reach the object again through the
    // component's gameObject().
    Ref<RoutineHost> MakeHost() {
        auto go = GameObject::Create("Host");
        return go->AddComponent<RoutineHost>();
    }
    std::vector<std::string> trace;
};

Routine Steps(std::vector<std::string>& trace) {
    trace.push_back("first");
    co_await NextFrame();
    trace.push_back("second");
    // Awaiting nullptr costs one frame just as NextFrame does: the third entry appears after the
    // second Frames(1).
    co_await nullptr;
    trace.push_back("third");
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndLaterStepsOncePerFrame) {
    auto host = MakeHost();
    Coroutine c = host->StartCoroutine(Steps(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(c.IsRunning());
    Frames(1);
    EXPECT_EQ(trace.size(), 2u);
    Frames(1);
    EXPECT_EQ(trace.size(), 3u);
    // The routine counts as done in the same frame as its last statement; no further frame is
    // needed to notice the end.
    EXPECT_TRUE(c.IsDone());
}

TEST_F(RoutineTest, CreatingARoutineRunsNothingUntilStarted) {
    auto host = MakeHost();
    // The call only builds the routine. Its body stays suspended at the start, which is why the
    // trace is still empty on the next line.
    Routine r = Steps(trace);
    EXPECT_TRUE(trace.empty());
    // Starting takes the routine over by move, so r must not be used after this.
    host->StartCoroutine(std::move(r));
    EXPECT_EQ(trace.size(), 1u);
}

// The seconds are copied into the routine, but done is a reference to the caller's variable and
// must live until the wait is over.
Routine WaitSeconds(float s, bool& done) {
    co_await WaitForSeconds(s);
    done = true;
}

TEST_F(RoutineTest, WaitForSecondsFollowsScaledTime) {
    auto host = MakeHost();
    bool done = false;
    host->StartCoroutine(WaitSeconds(0.5f, done));
    // 29 frames of 1/60 s make about 0.483 s, short of 0.5; two more make about 0.517. The checks
    // step over frame 30, which falls on the limit itself, where rounding would decide.
    Frames(29, 1.0 / 60.0);
    EXPECT_FALSE(done);
    Frames(2, 1.0 / 60.0);
    EXPECT_TRUE(done);

    done = false;
    // The scale is zero before the wait starts, so none of the 30 frames adds scaled time to it.
    Time::SetTimeScale(0.0f);
    host->StartCoroutine(WaitSeconds(0.1f, done));
    Frames(30);
    EXPECT_FALSE(done) << "scaled waits stand still while time is paused";
    // The wait already under way goes on from here; the routine is not started again.
    Time::SetTimeScale(1.0f);
    Frames(7);
    EXPECT_TRUE(done);
}

Routine Realtime(float s, bool& done) {
    co_await WaitForSecondsRealtime(s);
    done = true;
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
    auto host = MakeHost();
    bool done = false;
    Time::SetTimeScale(0.0f);
    host->StartCoroutine(Realtime(0.2f, done));
    // 15 frames of 0.02 s make 0.3 s of real time, past the 0.2 s asked for, while scaled time has
    // not moved.
    Frames(15, 0.02);
    EXPECT_TRUE(done);
}

Routine Child(std::vector<std::string>& trace) {
    trace.push_back("child-1");
    co_await NextFrame();
    trace.push_back("child-2");
}

Routine Parent(std::vector<std::string>& trace) {
    trace.push_back("parent-1");
    // Awaiting a routine directly runs its first step at once, inside the parent's own step. When
    // the child ends, the parent goes on in that same frame, so "child-2" and "parent-2" arrive
    // together.
    co_await Child(trace);
    trace.push_back("parent-2");
}

TEST_F(RoutineTest, NestedRoutineRunsInlineAndParentResumesWhenItEnds) {
    auto host = MakeHost();
    host->StartCoroutine(Parent(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"parent-1", "child-1"}));
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"parent-1", "child-1", "child-2", "parent-2"}));
}

Routine EndsAtOnce(std::vector<std::string>& trace) {
    trace.push_back("quick");
    co_return;
}

// Unlike Parent, this starts the inner routine on the host by itself and then waits on the
// returned handle.
Routine WaitsOn(RoutineHost* host, std::vector<std::string>& trace) {
    Coroutine inner = host->StartCoroutine(EndsAtOnce(trace));
    // The inner routine has already ended inside StartCoroutine, yet waiting on its handle still
    // gives up the rest of this frame.
    co_await inner;
    trace.push_back("after");
}

TEST_F(RoutineTest, WaitingOnAFinishedRoutineTakesOneFrame) {
    auto host = MakeHost();
    host->StartCoroutine(WaitsOn(host.get(), trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"quick"}));
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"quick", "after"}));
}

// The flag is taken by reference so that the wait polls the test's own object and sees it change.
Routine WaitFlag(Flag& f, bool& done) {
    co_await f;
    done = true;
}

TEST_F(RoutineTest, PolledWaitResumesOnlyWhenKeepWaitingTurnsFalse) {
    auto host = MakeHost();
    Flag flag;
    bool done = false;
    host->StartCoroutine(WaitFlag(flag, done));
    Frames(3);
    EXPECT_FALSE(done);
    flag.waiting = false;
    Frames(1);
    EXPECT_TRUE(done);

    // A wait that is already over does not wait at all.
    done = false;
    host->StartCoroutine(WaitFlag(flag, done));
    // No frame is stepped between the start and this check, so the whole routine ran inside
    // StartCoroutine.
    EXPECT_TRUE(done);
}

// The first tick falls inside StartCoroutine, so after n frames the count is n + 1. The tests
// below rest on that.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, StopByNameStopsOnlyThatName) {
    auto host = MakeHost();
    int a = 0, b = 0;
    host->StartCoroutine("RunFadeVolume", Forever(a));
    host->StartCoroutine("Other", Forever(b));
    Frames(2);
    host->StopCoroutine("RunFadeVolume");
    Frames(3);
    // One tick at the start and two from the first frames make 3; the three frames after the stop
    // add none. The other routine keeps going to 1 + 2 + 3 = 6.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 6);
    host->StopAllCoroutines();
    Frames(2);
    EXPECT_EQ(b, 6);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndReactivationDoesNotResumeThem) {
    auto host = MakeHost();
    int ticks = 0;
    Coroutine c = host->StartCoroutine(Forever(ticks));
    Frames(2);
    host->gameObject()->SetActive(false);
    // The routine ends within SetActive itself, before another frame is stepped.
    EXPECT_TRUE(c.IsDone());
    host->gameObject()->SetActive(true);
    Frames(3);
    // One tick at the start and two frames make 3; the three frames after reactivation leave the
    // count alone.
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
    auto host = MakeHost();
    int ticks = 0;
    host->StartCoroutine(Forever(ticks));
    host->SetEnabled(false);
    Frames(2);
    // 1 + 2 = 3: both frames after disabling still stepped the routine, in contrast to
    // deactivating the object.
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, StartOnInactiveObjectStartsNothing) {
    auto host = MakeHost();
    host->gameObject()->SetActive(false);
    int ticks = 0;
    Coroutine c = host->StartCoroutine(Forever(ticks));
    // A refused start gives back a null handle, not a finished one, and not even the first step
    // has run.
    EXPECT_TRUE(c.IsNull());
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(CountLogs(LogType::Error, "inactive"), 1);
}

TEST_F(RoutineTest, TemplatesAndDetachedComponentsScheduleNothing) {
    int ticks = 0;
    int calls = 0;
    {
        // Declared outside the template scope so that the component is still held when that scope
        // has ended.
        Ref<RoutineHost> templateHost;
        {
            TemplateScope scope;
            templateHost = GameObject::Create("Template")->AddComponent<RoutineHost>();
        }
        // Made directly and not through AddComponent, so this component has no object at all.
        auto detached = MakeRef<RoutineHost>();
        // The template's object is already gone (only its component is held): both hosts count as
        // destroyed, and nothing reads the object that was.
        for (RoutineHost* host : {templateHost.get(), detached.get()}) {
            EXPECT_TRUE(host->StartCoroutine(Forever(ticks)).IsNull());
            // With no delay the call would be due at once, so the zero count after the frames
            // below shows it was never scheduled.
            host->Invoke([&calls] { ++calls; }, 0.0f);
        }
        EXPECT_EQ(CountLogs(LogType::Error, "Coroutine couldn't be started because its host is destroyed"), 2);
    } // both are released here; nothing of theirs may run later
    Frames(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(calls, 0);
}

// Here the object itself is held and still alive, so the refusal names it as inactive, where the
// test above gets the message for a destroyed host.
TEST_F(RoutineTest, ALiveTemplateStartsNothing) {
    TemplateScope scope;
    auto go = GameObject::Create("Template");
    auto host = go->AddComponent<RoutineHost>();
    int ticks = 0;
    EXPECT_TRUE(host->StartCoroutine(Forever(ticks)).IsNull());
    EXPECT_EQ(CountLogs(LogType::Error, "'Template' is inactive"), 1);
}

Routine DestroysOwnHost(Ref<GameObject> go, int& after) {
    // This runs in the first step, so the host is destroyed while its StartCoroutine call is still
    // on the stack.
    Object::DestroyImmediate(go);
    ++after; // the step finishes safely
    co_await NextFrame();
    ++after; // never reached
}

TEST_F(RoutineTest, RoutineThatDestroysItsHostEndsAfterTheStep) {
    auto host = MakeHost();
    int after = 0;
    host->StartCoroutine(DestroysOwnHost(host->gameObject(), after));
    Frames(2);
    // Exactly 1: the step ran on past the destruction, and the routine was not resumed in either
    // frame.
    EXPECT_EQ(after, 1);
}

// A transform of another kind: adding one replaces the object's transform.
class OtherTransform : public Transform {};

// Takes its own host away in the middle of a step, then reads the host: the host must still be
// in memory (the sanitizer build catches a read of a released one) and the routine ends.
Routine TakesItsHostAway(Component* host, int how, int& after) {
    co_await NextFrame(); // from here on the step runs from the frame loop
    GameObject* go = host->gameObjectPtr();
    if (how == 0) Object::DestroyImmediate(Ref<GameObject>(go->self()));
    // Destroys the component alone, through its own shared pointer; its object is not the target.
    if (how == 1) Object::DestroyImmediate(Ref<Object>(host->shared_from_this()));
    // For the case where the host is the object's transform: the added transform takes its place
    // and so destroys the host.
    if (how == 2) go->AddComponent<OtherTransform>();
    // The sum tells the outcomes apart: 1 for a destroyed host, 100 for one still alive, and 1000
    // more if the routine was resumed afterwards.
    after += host->IsDestroyed() ? 1 : 100;
    co_await NextFrame();
    after += 1000; // never reached
}

TEST_F(RoutineTest, AStepThatTakesAwayItsOnlyHeldHostFinishesSafelyAndEnds) {
    const struct {
        const char* how;
        bool hostIsTransform;
    } cases[] = {{"its object destroyed", false}, {"the host destroyed", false}, {"its transform replaced", true}};
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(cases[how].how);
        int after = 0;
        {
            // The handle ends with this block, before any frame is stepped, so the test itself
            // keeps nothing alive when the step takes the host away.
            auto go = GameObject::Create("Host");
            Component* host = cases[how].hostIsTransform ? static_cast<Component*>(go->transformPtr())
                                                         : go->AddComponent<RoutineHost>().get();
            host->StartCoroutine(TakesItsHostAway(host, how, after));
        }
        Frames(3);
        EXPECT_EQ(after, 1);
    }
}

Routine Throws() {
    // Waiting first makes the exception leave a step run by the frame loop and not the
    // StartCoroutine call.
    co_await NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
    auto host = MakeHost();
    Coroutine c = host->StartCoroutine(Throws());
    // The first frame throws; the second shows that the frame loop carries on and that the error
    // is logged once.
    Frames(2);
    EXPECT_TRUE(c.IsDone());
    EXPECT_EQ(CountLogs(LogType::Error, "boom"), 1);
}

Routine WaitOp(std::shared_ptr<AsyncOperation> op, bool& done) {
    co_await op;
    done = true;
}

TEST_F(RoutineTest, WaitsOnAsyncOperation) {
    auto host = MakeHost();
    int steps = 0;
    // The step function reports the end on its third call. The wait is still open after two
    // frames, and the routine resumes within the third.
    auto op = AsyncOperation::Start([&steps](AsyncOperation&) { return ++steps == 3; });
    bool done = false;
    host->StartCoroutine(WaitOp(op, done));
    Frames(2);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_TRUE(op->isDone());
}

Routine Until(std::function<bool()> p, bool& done) {
    co_await WaitUntil(p);
    done = true;
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
    auto host = MakeHost();
    int counter = 0;
    bool done = false;
    host->StartCoroutine(Until([&] { return counter >= 2; }, done));
    // One is still below two, so the poll in the next frame fails; the second increase lets the
    // following poll pass.
    ++counter;
    Frames(1);
    EXPECT_FALSE(done);
    ++counter;
    Frames(1);
    EXPECT_TRUE(done);
}

Routine UntilShared(std::shared_ptr<int> counter, bool& done) {
    // An owning predicate is named first; one written in place captures by reference.
    auto reached = [counter] { return *counter >= 1; };
    co_await WaitUntil(reached);
    // The reference is to the routine's own parameter, which lives as long as the routine. A count
    // of 1 passes the wait above but still holds here; 2 passes both.
    co_await WaitWhile([&counter] { return *counter < 2; });
    done = true;
}

TEST_F(RoutineTest, WaitPredicatesKeepTheirCapturesExactlyOnce) {
    auto host = MakeHost();
    auto counter = std::make_shared<int>(0);
    bool done = false;
    host->StartCoroutine(UntilShared(counter, done));
    Frames(2);
    *counter = 1;
    Frames(2);
    *counter = 2;
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(counter.use_count(), 1) << "the routine's copies are all released, none twice";
}

TEST_F(RoutineTest, InvokeCallsAfterDelayUnlessCancelled) {
    auto host = MakeHost();
    int calls = 0;
    host->Invoke([&] { ++calls; }, 0.1f, "a");
    host->Invoke([&] { calls += 10; }, 0.1f, "b");
    // Cancelled before it is due. A final count of 1, not 11, shows that only "a" ran.
    host->CancelInvoke("b");
    Frames(5);
    EXPECT_EQ(calls, 0);
    Frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, IsInvokingByNameSeesOnlyThatNamesPendingCalls) {
    auto host = MakeHost();
    host->Invoke([] {}, 0.1f, "soon");
    host->Invoke([] {}, 1.0f, "later");
    host->Invoke([] {}, 0.1f, "cancelled");
    host->CancelInvoke("cancelled");
    struct Row {
        // Frames add up from row to row, so the last row is read 67 frames after the calls were
        // made.
        int frames; // stepped before the row is read
        bool soon, later, cancelled, never, any;
    };
    const Row rows[] = {
        {0, true, true, false, false, true},    // before any call is due
        {7, false, true, false, false, true},   // "soon" ran at 0.1 s
        {60, false, false, false, false, false} // everything ran
    };
    for (const Row& row : rows) {
        Frames(row.frames);
        SCOPED_TRACE(row.frames);
        EXPECT_EQ(host->IsInvoking("soon"), row.soon);
        EXPECT_EQ(host->IsInvoking("later"), row.later);
        EXPECT_EQ(host->IsInvoking("cancelled"), row.cancelled);
        EXPECT_EQ(host->IsInvoking("never"), row.never);
        // Without a name the question covers every pending call, so it stays true until "later"
        // has run as well.
        EXPECT_EQ(host->IsInvoking(), row.any);
    }
}

} // namespace
