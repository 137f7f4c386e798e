// How long the frame loop may sleep: nothing scheduled, per-frame work, and timed waits in scaled
// and unscaled time, each against what the next frame would actually run.
#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/io/ProcessState.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace engine;

namespace {

// Schedules one kind of work at a time and checks how many real seconds Engine::SecondsUntilWork
// reports until a frame has something to do. Each table case gets a fresh process state and a host
// that has already run a few frames, then its schedule function adds the work. Infinity stands for
// no work at all and 0 for work in the very next frame. The last test adds a wake check from
// outside the components and lets time pass.
class ScheduleHost : public Component {};
class Stepper : public Component {
public:
    void Update() override {}
};

// An update with work only every `every` seconds of scaled time, as a slow animation's.
class Napper : public Component {
public:
    double every = 2.0;
    bool once = false; // says it only in its first update
    // Each update normally moves the idle mark on by another `every` seconds. With once set, only
    // the first does so, and the mark is left to run out.
    void Update() override {
        if (!once || !said) SetUpdatesIdleUntil(Time::timeAsDouble() + every);
        said = true;
    }

private:
    bool said = false;
};

Routine WaitFrame() { co_await NextFrame(); }
Routine WaitScaled(float s) { co_await WaitForSeconds(s); }

class IdleTest : public engine::testing::EngineFixture {
protected:
    Ref<ScheduleHost> MakeHost() { return GameObject::Create("Host")->AddComponent<ScheduleHost>(); }
};

struct IdleCase {
    const char* name;
    std::function<void(Ref<ScheduleHost>)> schedule;
    double expected; // infinity: nothing scheduled
};

TEST_F(IdleTest, SecondsUntilWorkFollowsWhatTheNextFramesRun) {
    const double never = std::numeric_limits<double>::infinity();
    const IdleCase cases[] = {
        {"nothing scheduled", [](Ref<ScheduleHost>) {}, never},
        {"an update every frame", [](Ref<ScheduleHost> h) { h->gameObject()->AddComponent<Stepper>(); }, 0.0},
        {"a routine waiting for the next frame", [](Ref<ScheduleHost> h) { h->StartCoroutine(WaitFrame()); }, 0.0},
        {"a routine waiting two seconds", [](Ref<ScheduleHost> h) { h->StartCoroutine(WaitScaled(2.0f)); }, 2.0},
        {"the same at half speed",
         [](Ref<ScheduleHost> h) {
             // The wait counts scaled time, so two seconds at half speed take 2 / 0.5 = 4 real
             // ones.
             Time::SetTimeScale(0.5f);
             h->StartCoroutine(WaitScaled(2.0f));
         },
         4.0},
        {"the same with time stopped",
         [](Ref<ScheduleHost> h) {
             // With scaled time standing still the wait can never end, so it counts as nothing
             // scheduled.
             Time::SetTimeScale(0.0f);
             h->StartCoroutine(WaitScaled(2.0f));
         },
         never},
        {"an update idle for two seconds",
         [this](Ref<ScheduleHost> h) {
             h->gameObject()->AddComponent<Napper>();
             // The idle mark is set inside Update, so one frame has to run before there is
             // anything to measure.
             Frames(1);
         },
         2.0},
        {"the same at half speed",
         [this](Ref<ScheduleHost> h) {
             h->gameObject()->AddComponent<Napper>();
             Frames(1);
             // The scale changes after the mark is set. The mark stays two scaled seconds away,
             // which now takes four real ones.
             Time::SetTimeScale(0.5f);
         },
         4.0},
        {"an idle update beside a busy one",
         [this](Ref<ScheduleHost> h) {
             h->gameObject()->AddComponent<Napper>();
             // Stepper never sets an idle mark, so it needs every frame and outweighs the idle
             // neighbour.
             h->gameObject()->AddComponent<Stepper>();
             Frames(1);
         },
         0.0},
        {"an update whose idle time has passed",
         [this](Ref<ScheduleHost> h) {
             auto napper = h->gameObject()->AddComponent<Napper>();
             napper->every = 0.01;
             napper->once = true;
             // The first frame sets a mark 0.01 seconds ahead and the second passes it without
             // renewing it, so updates are due every frame again.
             Frames(2);
         },
         0.0},
        {"a delayed call", [](Ref<ScheduleHost> h) { h->Invoke([] {}, 1.5f); }, 1.5},
        {"a delayed destruction", [](Ref<ScheduleHost> h) { Object::Destroy(h->gameObject(), 3.0f); }, 3.0},
        {"a pending operation", [](Ref<ScheduleHost>) { AsyncOperation::Start([](AsyncOperation&) { return false; }); },
         0.0},
        {"the earliest of several",
         [](Ref<ScheduleHost> h) {
             h->Invoke([] {}, 1.0f);
             h->StartCoroutine(WaitScaled(0.25f));
         },
         0.25},
    };
    for (const IdleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Time scales and unfinished operations of the previous case must not carry over: the
        // pending operation alone would hold every later answer at 0.
        ProcessState::ResetAll();
        auto host = MakeHost();
        // A component learns it has no updates of its own once each kind has run (fixed steps too).
        Frames(3);
        c.schedule(host);
        const double seconds = Engine::SecondsUntilWork();
        // Infinity needs its own check, since infinity minus infinity is NaN and EXPECT_NEAR would
        // fail on it.
        if (std::isinf(c.expected)) EXPECT_TRUE(std::isinf(seconds)) << seconds;
        else EXPECT_NEAR(seconds, c.expected, 1e-3);
    }
}

TEST_F(IdleTest, AModuleCheckCountsAndTheWaitShrinksAsTimePasses) {
    double moduleWait = std::numeric_limits<double>::infinity();
    // The check reads the variable by reference, so changing moduleWait below changes its answer
    // without registering again.
    const int check = Engine::AddWakeCheck([&moduleWait] { return moduleWait; });
    auto host = MakeHost();
    host->StartCoroutine(WaitScaled(1.0f));
    // Thirty frames of 1/60 second use up half of the one-second wait.
    Frames(30, 1.0 / 60.0);
    EXPECT_NEAR(Engine::SecondsUntilWork(), 0.5, 1e-3);
    moduleWait = 0.125;
    EXPECT_NEAR(Engine::SecondsUntilWork(), 0.125, 1e-9);
    Engine::RemoveWakeCheck(check);
    // No frame has run since the first reading, so with the check gone the routine's remaining 0.5
    // is the nearest work again.
    EXPECT_NEAR(Engine::SecondsUntilWork(), 0.5, 1e-3);
}

} // namespace
