// The shared touch core: the competitions' table, the two passes under each game's busy policy,
// and the reading of real fingers and the mouse through the engine's input frame by frame.
#include "games/kit/touch/TouchCompetitions.h"
#include "games/kit/touch/TouchPasses.h"
#include "games/kit/touch/TouchReader.h"
#include "games/kit/touch/VTouch.h"

#include "engine/input/Input.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace GamesKit {
namespace {

using engine::TouchPhase;
// Stands for a touch no object has competed for yet: every finite value is nearer, so the first
// object to try can win.
constexpr float kInf = std::numeric_limits<float>::infinity();

// The two ways the games' sources treat busy input: the ghost house lets endings through so that
// a held figure is let go; the animal doctor's source does nothing at all while busy.
constexpr TouchPolicy kPassEndings{TouchPolicy::WhileBusy::PassEndings, 11};
constexpr TouchPolicy kHoldAll{TouchPolicy::WhileBusy::HoldAll, 11};

// Fills in just the phase, which the busy policy looks at, and the index, which tells touches
// apart in a log.
VTouchPtr MakeTouch(TouchPhase phase, int index = 1) {
    auto t = std::make_shared<VTouch>();
    t->phase = phase;
    t->touchIndex = index;
    return t;
}

// A smaller value wins, and depth and distance also let a near tie through. Against a best of 1, a
// depth of 1.005 passes and 1.02 does not. A passing tie is recorded even when it is farther, so
// the best can rise slightly, here from 1 to 1.005. Height has no such margin: 2.005 fails against
// 2.
TEST(KitTouchCompetitions, PassAndRecordAsTheTable) {
    // The variants with a longer name run the same competition with its last argument false: depth
    // then passes without recording, and distance treats the touch as outside the object.
    enum class Kind { Depth, DepthUnrecorded, Height, Distance, DistanceOutside };
    struct Case {
        const char* name;
        Kind kind;
        float best; // the touch's best so far
        float own;  // the object's value
        bool passes;
        float recorded; // the touch's best afterwards
    };
    const Case cases[] = {
        {"depth: the first object passes", Kind::Depth, kInf, 3.0f, true, 3.0f},
        {"depth: a nearer one passes", Kind::Depth, 3.0f, 1.0f, true, 1.0f},
        {"depth: a farther one fails", Kind::Depth, 1.0f, 3.0f, false, 1.0f},
        {"depth: within the tie passes", Kind::Depth, 1.0f, 1.005f, true, 1.005f},
        {"depth: just outside the tie fails", Kind::Depth, 1.0f, 1.02f, false, 1.0f},
        {"depth: passes without recording", Kind::DepthUnrecorded, 3.0f, 1.0f, true, 3.0f},
        {"height: a lower one passes", Kind::Height, 2.0f, -1.0f, true, -1.0f},
        {"height: the same height passes", Kind::Height, 2.0f, 2.0f, true, 2.0f},
        {"height: a higher one fails, no tie", Kind::Height, 2.0f, 2.005f, false, 2.0f},
        {"distance: the first inside passes", Kind::Distance, kInf, 4.0f, true, 4.0f},
        {"distance: a nearer inside passes", Kind::Distance, 4.0f, 1.0f, true, 1.0f},
        {"distance: a farther inside fails", Kind::Distance, 1.0f, 4.0f, false, 1.0f},
        {"distance: nearer but outside fails", Kind::DistanceOutside, 4.0f, 1.0f, false, 4.0f},
        {"distance: a tie passes even outside", Kind::DistanceOutside, 4.0f, 4.005f, true, 4.005f},
        {"distance: a farther tie passes", Kind::Distance, 4.0f, 4.008f, true, 4.008f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VTouch t;
        bool passed = false;
        float after = 0;
        switch (c.kind) {
        case Kind::Depth:
        case Kind::DepthUnrecorded:
            t.testDepth = c.best;
            passed = DepthCompetition(t, c.own, c.kind == Kind::Depth);
            after = t.testDepth;
            break;
        case Kind::Height:
            t.testHeight = c.best;
            passed = HeightCompetition(t, c.own);
            after = t.testHeight;
            break;
        case Kind::Distance:
        case Kind::DistanceOutside:
            t.testDistSqr = c.best;
            // Being outside costs an object a clear win but not a tie: with a best of 4, a value
            // of 1 fails from outside while 4.005 passes.
            passed = DistanceCompetition(t, c.own, c.kind == Kind::Distance);
            after = t.testDistSqr;
            break;
        }
        EXPECT_EQ(passed, c.passes);
        EXPECT_FLOAT_EQ(after, c.recorded);
    }
}

// An object that passed its test at depth 3 can still be beaten by a later one at depth 1. Nobody
// can act on a win until all tests of the frame are over, which is why no callback may come
// between them.
TEST(KitTouchPasses, EveryTouchIsTestedBeforeAnyIsDispatchedInTheOrderObjectsCameIn) {
    TouchPasses passes(kPassEndings);
    std::string log;
    // The name is captured by copy because the parameter is gone once this helper returns, while
    // the log is shared by all the objects.
    auto object = [&](char name) {
        return passes.Add(
            [&log, name](const VTouchPtr& t) { log += std::string("t") + name + std::to_string(t->touchIndex); },
            [&log, name](const VTouchPtr& t) { log += std::string("c") + name + std::to_string(t->touchIndex); });
    };
    object('a');
    const uint64_t b = object('b');
    object('c');
    passes.Dispatch({MakeTouch(TouchPhase::Began, 1), MakeTouch(TouchPhase::Moved, 2)}, false);
    // Within each pass the touches form the outer loop and the objects the inner one: touch 1 goes
    // through a, b and c before touch 2 starts.
    EXPECT_EQ(log, "ta1tb1tc1ta2tb2tc2ca1cb1cc1ca2cb2cc2");
    log.clear();
    passes.Remove(b);
    passes.Dispatch({MakeTouch(TouchPhase::Began, 3)}, false);
    // Removing b leaves the other two in the order they came in.
    EXPECT_EQ(log, "ta3tc3ca3cc3");
    EXPECT_EQ(passes.count(), 2);
}

// The policy holds a touch back from both passes. One that may not be dispatched is not tested
// either, so it cannot win a competition nobody will hear about.
TEST(KitTouchPasses, BusyInputLetsThroughWhatEachGamesPolicySays) {
    struct Case {
        TouchPolicy policy;
        bool busy;
        TouchPhase phase;
        bool reaches;
    };
    const Case cases[] = {
        {kPassEndings, false, TouchPhase::Began, true}, {kPassEndings, true, TouchPhase::Began, false},
        {kPassEndings, true, TouchPhase::Moved, false}, {kPassEndings, true, TouchPhase::Stationary, false},
        {kPassEndings, true, TouchPhase::Ended, true},  {kPassEndings, true, TouchPhase::Canceled, true},
        {kHoldAll, false, TouchPhase::Began, true},     {kHoldAll, false, TouchPhase::Ended, true},
        {kHoldAll, true, TouchPhase::Ended, false},     {kHoldAll, true, TouchPhase::Canceled, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.policy.whileBusy == TouchPolicy::WhileBusy::HoldAll ? "hold all" : "pass endings") +
                     (c.busy ? ", busy, " : ", free, ") + engine::ToString(c.phase));
        TouchPasses passes(c.policy);
        int tests = 0, callbacks = 0;
        passes.Add([&](const VTouchPtr&) { ++tests; }, [&](const VTouchPtr&) { ++callbacks; });
        passes.Dispatch({MakeTouch(c.phase)}, c.busy);
        EXPECT_EQ(tests, c.reaches ? 1 : 0);
        EXPECT_EQ(callbacks, c.reaches ? 1 : 0);
    }
}

// The engine's input is shared by all tests of the program, so it is reset both before and after
// each one. A finger or button left down would otherwise turn up in the next test.
class KitTouchReader : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        engine::Input::Install();
    }
    void TearDown() override {
        engine::Input::ResetForTesting();
        EngineFixture::TearDown();
    }
    // Feeds the events, runs one engine frame, then the source's frame over `passes`.
    void Frame(std::initializer_list<SDL_Event> events, TouchPasses& passes, bool busy = false) {
        // Events are queued first, the engine frame makes them the current input, and then the
        // reader turns that into records and sends them through the passes.
        for (auto& e : events) engine::Input::ProcessEvent(e);
        Frames(1);
        reader.Frame(touches, passes, busy);
    }
    // The reader and its records live as long as the test, because a mouse touch has to be
    // remembered from the frame of its press to that of its release.
    TouchReader reader;
    std::vector<VTouchPtr> touches;
};

TEST_F(KitTouchReader, TheMouseStandsInForOneFingerFromButtonDownToUp) {
    using namespace engine::testing;
    TouchPasses passes(kPassEndings);
    std::vector<std::pair<TouchPhase, engine::Vector3>> seen;
    // Phase and position are copied during the callback, since the record itself is dropped at the
    // end of the frame in which the button goes up.
    passes.Add([](const VTouchPtr&) {}, [&](const VTouchPtr& t) { seen.push_back({t->phase, t->position}); });
    struct Step {
        const char* name;
        SDL_Event event;
        bool reported;
        TouchPhase phase;
        bool heldAfter;
    };
    // Each step continues from the state the one before left, so their order matters. The phase
    // Canceled in the unreported steps is a filler that is not compared.
    const Step steps[] = {
        {"a move before the button is no touch", MouseMove(100, 100), false, TouchPhase::Canceled, false},
        {"the button goes down", MouseDown(100, 100), true, TouchPhase::Began, true},
        {"held still", MouseMove(100, 100), true, TouchPhase::Stationary, true},
        {"dragged", MouseMove(140, 90), true, TouchPhase::Moved, true},
        {"the button goes up", MouseUp(140, 90), true, TouchPhase::Ended, false},
        {"after the release nothing", MouseMove(150, 90), false, TouchPhase::Canceled, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        seen.clear();
        Frame({s.event}, passes);
        // Has to stop the test on a mismatch, because seen[0] is read below.
        ASSERT_EQ(seen.size(), s.reported ? 1u : 0u);
        if (s.reported) {
            EXPECT_EQ(seen[0].first, s.phase);
            const engine::Vector3 m = engine::Input::mousePosition();
            EXPECT_EQ(seen[0].second, engine::Vector3(m.x, m.y, 0.0f));
        }
        EXPECT_EQ(reader.hasMouseTouch(), s.heldAfter);
        // (the released touch's records go with it)
        if (!s.heldAfter) {
            EXPECT_TRUE(touches.empty());
        }
    }
}

TEST_F(KitTouchReader, FingersBecomeRecordsUpToThePoliciesMostAtOnce) {
    using namespace engine::testing;
    struct Case {
        int fingers;
        int most;
        size_t records;
    };
    // Going over the limit does not trim the list, it empties it: 12 fingers at a limit of 11 give
    // no records, and 3 at a limit of 2 give none either. Exactly as many as the limit are all
    // read.
    const Case cases[] = {{1, 11, 1}, {11, 11, 11}, {12, 11, 0}, {3, 2, 0}, {2, 2, 2}};
    // Finger numbers run on through the cases, so a number lifted in one is not used again in the
    // next.
    int finger = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fingers) + " fingers, at most " + std::to_string(c.most));
        TouchPasses passes(TouchPolicy{TouchPolicy::WhileBusy::PassEndings, c.most});
        size_t began = 0;
        passes.Add([](const VTouchPtr&) {}, [&](const VTouchPtr& t) { began += t->phase == TouchPhase::Began; });
        const int first = finger;
        for (int i = 0; i < c.fingers; ++i, ++finger)
            engine::Input::ProcessEvent(FingerDown(finger, 40.0f * static_cast<float>(i + 1), 100.0f));
        Frame({}, passes);
        EXPECT_EQ(touches.size(), c.records);
        EXPECT_EQ(began, c.records);
        // A fresh record starts with an infinite best depth, which is what lets the first object
        // tested win it.
        for (auto& t : touches) EXPECT_TRUE(std::isinf(t->testDepth) && t->touchIndex >= 0);
        // All fingers of this case are lifted and given two frames to leave the input; otherwise
        // they would count towards the next case's limit.
        for (int f = first; f < finger; ++f) engine::Input::ProcessEvent(FingerUp(f, 40.0f, 100.0f));
        Frames(2);
    }
}

// When endings pass, a press during busy input is still tracked although no object hears of it.
// Its release then reaches the objects, so a handler can get an ending without a beginning.
TEST_F(KitTouchReader, ASourceThatHoldsAllWhileBusyDoesNotEvenStartAMouseTouch) {
    using namespace engine::testing;
    struct Case {
        TouchPolicy policy;
        bool heldAfterBusyPress;
    };
    for (const Case& c : {Case{kPassEndings, true}, Case{kHoldAll, false}}) {
        SCOPED_TRACE(c.heldAfterBusyPress ? "pass endings" : "hold all");
        // The reader is shared by both cases, so a touch it still held would be carried into the
        // second.
        reader.DropMouseTouch();
        touches.clear();
        TouchPasses passes(c.policy);
        int calls = 0;
        passes.Add([&](const VTouchPtr&) { ++calls; }, [&](const VTouchPtr&) { ++calls; });
        Frame({MouseDown(200, 200)}, passes, true);
        EXPECT_EQ(reader.hasMouseTouch(), c.heldAfterBusyPress);
        EXPECT_EQ(calls, 0); // a beginning never passes busy input
        Frame({MouseUp(200, 200)}, passes, true);
        EXPECT_FALSE(reader.hasMouseTouch());
        // The counter is raised by the test and by the callback, so one ending that passes makes
        // 2.
        EXPECT_EQ(calls, c.heldAfterBusyPress ? 2 : 0); // the ending passes where endings do
    }
}

} // namespace
} // namespace GamesKit
