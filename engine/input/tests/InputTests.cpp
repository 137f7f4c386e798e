// Input: synthetic SDL events through the real frame loop, read back frame by frame. No window:
// positions are checked against the default 1136 x 640 screen.
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace engine;

namespace {

using namespace engine::testing;
// Floats, so that the flips and corner positions below need no casts.
constexpr float W = kScreenW, H = kScreenH;

SDL_Event KeyDown(SDL_Keycode sym, bool repeat = false) { return Key(SDL_KEYDOWN, sym, repeat); }
SDL_Event KeyUp(SDL_Keycode sym) { return Key(SDL_KEYUP, sym); }

// SDL_strlcpy cuts text that does not fit the event's fixed array and still ends it with a zero,
// so keep test strings short.
SDL_Event Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    return e;
}

SDL_Event FocusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}

// SDL's top-left pixel to the engine's lower-left one: fingers are continuous, the mouse names
// pixel rows.
Vector2 FingerAt(float x, float y) { return {x, H - y}; }
// The extra 1 is there because a mouse position names a whole row: on a screen 640 high, row 0
// becomes 639 and row 639 becomes 0, while a finger at 0 becomes 640.
Vector2 MouseAt(int x, int y) { return {static_cast<float>(x), H - 1.0f - static_cast<float>(y)}; }

class InputTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Input::Install();
    }

    // Feeds the events, then runs one frame.
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        // Events go in before the frame runs, so the whole list belongs to one frame. Tests that
        // need several events inside a frame rely on this.
        for (auto& e : events) Input::ProcessEvent(e);
        Frames(1);
    }
};

// One expected touch. DispatcherView also stores its records in this type, with id -1 for the
// mouse.
struct Seen {
    int id;
    TouchPhase phase;
    Vector2 position;
};

// Compares by index, so the order in which Input lists its touches is checked too. A failed ASSERT
// leaves this helper only, and the calling test carries on; the trace text tells which call it
// was.
void ExpectTouches(const std::vector<Seen>& expected, const char* where) {
    SCOPED_TRACE(where);
    ASSERT_EQ(Input::touchCount(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        Touch t = Input::GetTouch(static_cast<int>(i));
        EXPECT_EQ(t.fingerId(), expected[i].id) << "touch " << i;
        EXPECT_EQ(t.phase(), expected[i].phase) << "touch " << i << " is " << ToString(t.phase());
        EXPECT_NEAR(t.position().x, expected[i].position.x, 1e-3) << "touch " << i;
        EXPECT_NEAR(t.position().y, expected[i].position.y, 1e-3) << "touch " << i;
    }
}

// [Touches] ----------------------------------------------------------------------------------------

TEST_F(InputTest, FingerSequenceGivesPhasesPositionsAndDeltasFrameByFrame) {
    constexpr float dt = 1.0f / 60.0f;
    struct Step {
        const char* name;
        std::vector<SDL_Event> events;
        std::optional<TouchPhase> phase; // none: no touch this frame
        Vector2 position, delta;
        float deltaTime;
    };
    // deltaTime runs from the last frame in which the finger began or moved: the move is dt after
    // the down, then holding gives dt and 2 dt, and the lift 3 dt. The two moves in one frame are
    // added up, from (100, 40) to (110, 30), which is 10 right and 10 up once y is flipped.
    const std::vector<Step> steps = {
        {"down", {FingerDown(1, 100, 40)}, TouchPhase::Began, FingerAt(100, 40), {0, 0}, 0},
        {"move", {FingerMove(1, 104, 40), FingerMove(1, 110, 30)}, TouchPhase::Moved, FingerAt(110, 30), {10, 10}, dt},
        {"hold", {}, TouchPhase::Stationary, FingerAt(110, 30), {0, 0}, dt},
        {"hold on", {}, TouchPhase::Stationary, FingerAt(110, 30), {0, 0}, 2 * dt},
        {"up", {FingerUp(1, 110, 30)}, TouchPhase::Ended, FingerAt(110, 30), {0, 0}, 3 * dt},
        {"gone", {}, std::nullopt, {}, {}, 0},
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.name);
        for (auto& e : step.events) Input::ProcessEvent(e);
        Frames(1, dt);
        // The finger is gone after the frame that reported its end, so there is no touch to read
        // and GetTouch must not be called.
        if (!step.phase) {
            EXPECT_EQ(Input::touchCount(), 0);
            continue;
        }
        ASSERT_EQ(Input::touchCount(), 1);
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId(), 0);
        EXPECT_EQ(t.phase(), *step.phase) << ToString(t.phase());
        EXPECT_NEAR(t.position().x, step.position.x, 1e-3);
        EXPECT_NEAR(t.position().y, step.position.y, 1e-3);
        EXPECT_NEAR(t.deltaPosition().x, step.delta.x, 1e-3);
        EXPECT_NEAR(t.deltaPosition().y, step.delta.y, 1e-3);
        EXPECT_NEAR(t.deltaTime(), step.deltaTime, 1e-4);
        // rawPosition stays where the finger first came down, y = 640 - 40 = 600, whatever moves
        // follow.
        EXPECT_NEAR(t.rawPosition().y, FingerAt(100, 40).y, 1e-3);
    }
}

TEST_F(InputTest, OriginIsFlippedToTheLowerLeftCorner) {
    // SDL's top-left corner gives a finger y of H but a mouse y of H - 1, as the finger touches
    // the edge and the mouse names the top row.
    Frame({FingerDown(1, 0, 0), FingerDown(2, W, H), MouseMove(0, 0)});
    ExpectTouches({{0, TouchPhase::Began, {0, H}}, {1, TouchPhase::Began, {W, 0}}}, "corners");
    EXPECT_EQ(Input::mousePosition(), Vector3(0, H - 1, 0));
    Frame({MouseMove(static_cast<int>(W) - 1, static_cast<int>(H) - 1)});
    EXPECT_EQ(Input::mousePosition(), Vector3(W - 1, 0, 0));
}

TEST_F(InputTest, PointerAxesMeasureThisFramesMotionOnly) {
    Frame({MouseMove(100, 100)});
    // Both moves count together: 100 to 150 is 50 pixels and reads 5.0, so one pixel is worth 0.1.
    Frame({MouseMove(130, 100), MouseMove(150, 90)});
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 1.0f); // 10 pixels up
    Frame({});
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    // A purely vertical move, to show that one axis does not leak into the other.
    Frame({MouseMove(150, 70)});
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    // An unknown axis reads 0. It is asked for twice on purpose: the log must hold the error once,
    // not once per call.
    EXPECT_EQ(Input::GetAxis("Wheel"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Wheel"), 0.0f);
    EXPECT_EQ(CountLogs(LogType::Error, "no axis named \"Wheel\""), 1);
}

TEST_F(InputTest, TwoFingersKeepIdsAndAFreedIdRestsOneFrame) {
    // SDL's ids 10, 20, 30 and 40 come out as 0, 1, 2 and 0: a new finger takes the lowest id that
    // is free and did not end in the frame before.
    Frame({FingerDown(10, 100, 100)});
    Frame({FingerDown(20, 500, 300), FingerMove(10, 120, 100)});
    ExpectTouches({{0, TouchPhase::Moved, FingerAt(120, 100)}, {1, TouchPhase::Began, FingerAt(500, 300)}},
                  "second down");
    Frame({FingerUp(10, 120, 100)});
    ExpectTouches({{0, TouchPhase::Ended, FingerAt(120, 100)}, {1, TouchPhase::Stationary, FingerAt(500, 300)}},
                  "first up");
    // A new finger in the very next frame must not look like the one that just left.
    Frame({FingerDown(30, 50, 50)});
    ExpectTouches({{1, TouchPhase::Stationary, FingerAt(500, 300)}, {2, TouchPhase::Began, FingerAt(50, 50)}},
                  "next down");
    // Id 0 has now rested for a frame and is given out again. Its touch comes last in the list, so
    // the list is in order of arrival, not of id.
    Frame({FingerDown(40, 60, 60)});
    ExpectTouches({{1, TouchPhase::Stationary, FingerAt(500, 300)},
                   {2, TouchPhase::Stationary, FingerAt(50, 50)},
                   {0, TouchPhase::Began, FingerAt(60, 60)}},
                  "id 0 free again");
}

TEST_F(InputTest, TouchThatBeginsAndEndsInOneFrameIsSeenBeganThenEnded) {
    // A touch shows one phase per frame, so the lift waits for the next frame. The move is not
    // held back: Began already carries the final position, 201.
    Frame({FingerDown(1, 200, 200), FingerMove(1, 201, 200), FingerUp(1, 201, 200)});
    ExpectTouches({{0, TouchPhase::Began, FingerAt(201, 200)}}, "frame of the tap");
    Frame();
    ExpectTouches({{0, TouchPhase::Ended, FingerAt(201, 200)}}, "next frame");
    Frame();
    ExpectTouches({}, "after");
}

TEST_F(InputTest, TwoTapsInOneFrameArriveAsTwoTouchesAndCountAsADoubleTap) {
    // Both taps use the same SDL finger id, so the second must wait until the first has been seen
    // to begin and end. That spreads four events over four frames, and the second tap gets id 1
    // because 0 has only just been freed.
    Frame({FingerDown(1, 200, 200), FingerUp(1, 200, 200), FingerDown(1, 202, 200), FingerUp(1, 202, 200)});
    ExpectTouches({{0, TouchPhase::Began, FingerAt(200, 200)}}, "1");
    EXPECT_EQ(Input::GetTouch(0).tapCount(), 1);
    Frame();
    ExpectTouches({{0, TouchPhase::Ended, FingerAt(200, 200)}}, "2");
    Frame();
    ExpectTouches({{1, TouchPhase::Began, FingerAt(202, 200)}}, "3");
    // The second tap still counts as a quick repeat although it is reported two frames late.
    EXPECT_EQ(Input::GetTouch(0).tapCount(), 2);
    Frame();
    ExpectTouches({{1, TouchPhase::Ended, FingerAt(202, 200)}}, "4");
    Frame();
    ExpectTouches({}, "5");
}

TEST_F(InputTest, TapCountGrowsOnlyForQuickTapsOnTheSameSpot) {
    struct Case {
        const char* name;
        float secondX;
        int framesBetween;
        int expected;
    };
    // Slop is a quarter inch at the fallback density (40 px); the repeat window 0.3 s.
    for (auto c : {Case{"same spot, quick", 205, 3, 2}, Case{"far away", 300, 3, 1}, Case{"too late", 205, 30, 1}}) {
        SCOPED_TRACE(c.name);
        // The cases share one Input, so without the reset the last tap of one case could raise the
        // count in the next.
        Input::ResetForTesting();
        Frame({FingerDown(1, 200, 200)});
        Frame({FingerUp(1, 200, 200)});
        Frames(c.framesBetween);
        // The second tap comes from another SDL finger, so the count has to rest on place and
        // time, not on the finger's id.
        Frame({FingerDown(2, c.secondX, 200)});
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).tapCount(), c.expected);
    }
}

TEST_F(InputTest, SyntheticEventsBetweenMouseAndTouchAreNotCountedTwice) {
    // A finger as SDL reports it, together with the mouse events SDL makes up from it.
    Frame({FingerDown(1, 100, 100), MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
           MouseMove(100, 100, SDL_TOUCH_MOUSEID)});
    // SDL marks the made-up mouse events with SDL_TOUCH_MOUSEID, and Input drops them by that
    // mark: no button goes down and the pointer stays at its start.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(0, 0, 0));
    // The mouse as SDL reports it, together with the touch SDL makes up from it.
    Frame({FingerUp(1, 100, 100), MouseDown(300, 300), Finger(SDL_FINGERDOWN, 0, 300, 300, SDL_MOUSE_TOUCHID)});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The one touch left is the real finger ending. The touch made from the mouse carries
    // SDL_MOUSE_TOUCHID and adds none.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase(), TouchPhase::Ended);
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerIsReported) {
    Input::SetMultiTouchEnabled(false);
    Frame({FingerDown(1, 100, 100), FingerDown(2, 400, 100)});
    ExpectTouches({{0, TouchPhase::Began, FingerAt(100, 100)}}, "two down");
    // The second finger is not promoted when the first lifts. Having been ignored at its down, it
    // stays ignored through its later moves.
    Frame({FingerUp(1, 100, 100), FingerMove(2, 410, 100)});
    ExpectTouches({{0, TouchPhase::Ended, FingerAt(100, 100)}}, "first up, second ignored");
    Frame({FingerMove(2, 420, 100)});
    ExpectTouches({}, "the second never began");
}

TEST_F(InputTest, LosingFocusCancelsTouchesAndReleasesKeysAndButtons) {
    // One held input of each kind, so a single focus loss has to let go of all three. No up events
    // follow it, and without this release they would stay held.
    Frame({FingerDown(1, 100, 100), KeyDown(SDLK_a), MouseDown(10, 10)});
    Frame({FocusLost()});
    ExpectTouches({{0, TouchPhase::Canceled, FingerAt(100, 100)}}, "focus lost");
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::anyKey());
    Frame();
    ExpectTouches({}, "after");
}

TEST_F(InputTest, GetTouchOutOfRangeLogsAndGivesACanceledTouch) {
    Frame();
    // A bad index does not fail hard: the caller gets a touch with id -1 that is already Canceled,
    // along with a logged error.
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId(), -1);
    EXPECT_EQ(t.phase(), TouchPhase::Canceled);
    EXPECT_EQ(CountLogs(LogType::Error, "[Input] GetTouch index 0 is out of range"), 1);
}

TEST_F(InputTest, InjectedTouchesTakeTheSamePathAsFingers) {
    // Injected positions are already measured from the lower left, so {10, 20} comes back
    // unflipped. The id does change: 5 is mapped to 0 just as an SDL finger id would be.
    Input::InjectTouch(5, TouchPhase::Began, {10, 20});
    Frames(1);
    Input::InjectTouch(5, TouchPhase::Stationary, {10, 20});
    Frames(1);
    ExpectTouches({{0, TouchPhase::Stationary, {10, 20}}}, "held");
    Input::InjectTouch(5, TouchPhase::Canceled, {10, 20});
    Frames(1);
    ExpectTouches({{0, TouchPhase::Canceled, {10, 20}}}, "cancelled");
    EXPECT_TRUE(Input::touchSupported());
}

// [Touches as the dispatcher sees them] -------------------------------------------------------------

// The touch dispatcher's per-frame reading of Input, reduced to what it keeps: one record per
// finger (or -1 for the mouse) with a phase and a position. Driving it with scripted events
// checks that Input gives it what it needs: a held mouse button, the frame it went down, the
// pointer, and finger phases it copies unchanged.
class DispatcherView {
public:
    // Call once per frame, after the frame has run. Old records are brought up to date first and
    // new ones added after; the other way round, a new record would lose its Began in the same
    // call.
    void Update() {
        for (auto it = m_Records.begin(); it != m_Records.end();) {
            // Taken before the phase is overwritten below, so it tells how the record stood last
            // frame. This keeps an Ended or Canceled record visible for exactly one frame before
            // it is erased.
            bool over = it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled;
            if (it->id < 0) {
                // A held button gives Moved even when the pointer rests, so the mouse has no
                // Stationary here. On release the record turns Ended once, and the next update
                // erases it.
                if (Input::GetMouseButton(0)) it->phase = TouchPhase::Moved;
                else if (over) {
                    // erase returns the next record, so the continue must skip the ++it at the
                    // bottom or that record would be passed over.
                    it = m_Records.erase(it);
                    continue;
                } else it->phase = TouchPhase::Ended;
                it->position = Vector2(Input::mousePosition());
            } else if (auto t = Find(it->id)) {
                it->phase = t->phase();
                it->position = t->position();
            } else if (over) {
                it = m_Records.erase(it);
                continue;
            } else {
                // The finger has left Input's list without this record having seen an end, so it
                // is closed as Canceled for one frame.
                it->phase = TouchPhase::Canceled;
            }
            ++it;
        }
        // A finger without a record starts as Began whatever phase Input gives it; its own phase
        // is copied from the next update on.
        for (auto& t : Input::touches())
            if (!Has(t.fingerId())) m_Records.push_back({t.fingerId(), TouchPhase::Began, t.position()});
        // A press made while a finger is down is ignored for good: GetMouseButtonDown is true only
        // in the frame of the press, so a mouse still held after the finger lifts starts no
        // record.
        if (Input::GetMouseButtonDown(0) && Input::touchCount() == 0 && !Has(-1))
            m_Records.push_back({-1, TouchPhase::Began, Vector2(Input::mousePosition())});
    }
    const std::vector<Seen>& records() const { return m_Records; }

private:
    // Returns a copy of the touch, or nothing when no finger has this id in the current frame.
    static std::optional<Touch> Find(int id) {
        for (auto& t : Input::touches())
            if (t.fingerId() == id) return t;
        return std::nullopt;
    }
    bool Has(int id) const {
        for (auto& r : m_Records)
            if (r.id == id) return true;
        return false;
    }
    // In order of arrival, as new records are added at the back. The scripts below compare by
    // index and depend on that.
    std::vector<Seen> m_Records;
};

TEST_F(InputTest, DispatcherGetsThePhasesItExpectsFromScriptedEvents) {
    struct Step {
        std::vector<SDL_Event> events;
        std::vector<Seen> expected;
    };
    struct Script {
        const char* name;
        std::vector<Step> steps;
    };
    // Each step is one frame: the events fed before it, then the records expected after it. An
    // empty second list means that no record may be left.
    const std::vector<Script> scripts = {
        {"mouse press, held still, dragged, released",
         {{{MouseMove(50, 60), MouseDown(50, 60)}, {{-1, TouchPhase::Began, MouseAt(50, 60)}}},
          {{}, {{-1, TouchPhase::Moved, MouseAt(50, 60)}}}, // held still: Moved every frame
          {{}, {{-1, TouchPhase::Moved, MouseAt(50, 60)}}},
          {{MouseMove(70, 60)}, {{-1, TouchPhase::Moved, MouseAt(70, 60)}}},
          {{MouseUp(70, 60)}, {{-1, TouchPhase::Ended, MouseAt(70, 60)}}},
          {{}, {}}}},
        {"mouse click inside one frame",
         {{{MouseDown(5, 5), MouseUp(5, 5)}, {{-1, TouchPhase::Began, MouseAt(5, 5)}}},
          {{}, {{-1, TouchPhase::Ended, MouseAt(5, 5)}}},
          {{}, {}}}},
        {"finger down, moved, held still, lifted",
         {{{FingerDown(3, 300, 200)}, {{0, TouchPhase::Began, FingerAt(300, 200)}}},
          {{FingerMove(3, 320, 200)}, {{0, TouchPhase::Moved, FingerAt(320, 200)}}},
          {{}, {{0, TouchPhase::Stationary, FingerAt(320, 200)}}},
          {{FingerUp(3, 320, 200)}, {{0, TouchPhase::Ended, FingerAt(320, 200)}}},
          {{}, {}}}},
        // A tap shorter than a frame must end, not be cancelled, or buttons would miss it.
        {"finger tap inside one frame",
         {{{FingerDown(3, 10, 10), FingerUp(3, 10, 10)}, {{0, TouchPhase::Began, FingerAt(10, 10)}}},
          {{}, {{0, TouchPhase::Ended, FingerAt(10, 10)}}},
          {{}, {}}}},
        {"mouse pressed while a finger is down makes no mouse touch",
         {{{FingerDown(3, 10, 10), MouseDown(90, 90)}, {{0, TouchPhase::Began, FingerAt(10, 10)}}},
          {{FingerUp(3, 10, 10)}, {{0, TouchPhase::Ended, FingerAt(10, 10)}}},
          {{MouseUp(90, 90)}, {}}}},
    };
    for (auto& script : scripts) {
        SCOPED_TRACE(script.name);
        // Input and the view both start afresh for each script, so that held buttons, finger ids
        // and records do not carry over.
        Input::ResetForTesting();
        DispatcherView view;
        int frame = 0;
        for (auto& step : script.steps) {
            for (auto& e : step.events) Input::ProcessEvent(e);
            Frames(1);
            // The view reads Input's state for the frame just run, so it has to come after Frames.
            view.Update();
            SCOPED_TRACE("frame " + std::to_string(++frame));
            // An assertion, not an expectation: the loop below indexes both lists and would run
            // past the shorter one.
            ASSERT_EQ(view.records().size(), step.expected.size());
            for (size_t i = 0; i < step.expected.size(); ++i) {
                EXPECT_EQ(view.records()[i].id, step.expected[i].id);
                EXPECT_EQ(view.records()[i].phase, step.expected[i].phase) << ToString(view.records()[i].phase);
                EXPECT_NEAR(view.records()[i].position.x, step.expected[i].position.x, 1e-3);
                EXPECT_NEAR(view.records()[i].position.y, step.expected[i].position.y, 1e-3);
            }
        }
    }
}

// [Mouse] -------------------------------------------------------------------------------------------

TEST_F(InputTest, MouseButtonStatesChangeOncePerFrame) {
    struct Step {
        const char* name;
        std::vector<SDL_Event> events;
        bool held, down, up;
    };
    // A press and release inside one frame are shown over two: held and down in the first, up in
    // the next. Otherwise a quick click would never be seen as held.
    const std::vector<Step> steps = {
        {"press", {MouseDown(1, 1)}, true, true, false},
        {"held", {}, true, false, false},
        {"release", {MouseUp(1, 1)}, false, false, true},
        {"idle", {}, false, false, false},
        {"click in one frame", {MouseDown(1, 1), MouseUp(1, 1)}, true, true, false},
        {"its release next frame", {}, false, false, true},
        {"idle again", {}, false, false, false},
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.name);
        for (auto& e : step.events) Input::ProcessEvent(e);
        Frames(1);
        EXPECT_EQ(Input::GetMouseButton(0), step.held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), step.down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), step.up);
        // The left button can also be read as a key, and both ways must agree in every step.
        EXPECT_EQ(Input::GetKey(KeyCode::Mouse0), step.held);
        EXPECT_FALSE(Input::GetMouseButton(1));
    }
}

TEST_F(InputTest, MouseInARealWindowIsMeasuredInItsPixels) {
    // The one test here that needs a video driver; on a machine without one it is skipped, not
    // failed.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("input", 0, 0, 400, 300, SDL_WINDOW_HIDDEN);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << SDL_GetError();
    }
    Screen::SetSize(400, 300);
    SDL_Event move = MouseMove(10, 20);
    // The event names the window it came from, so its position is measured in that window and not
    // on the default screen.
    move.motion.windowID = SDL_GetWindowID(window);
    Frame({move});
    // Row 20 from the top of 300 is row 279 from the bottom. This is an EXPECT so that the
    // clean-up below runs even if it fails.
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 300 - 1 - 20, 0));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(InputTest, MouseButtonsMapToTheirIndices) {
    // SDL's numbering is not the engine's: right becomes index 1 and middle index 2. An index with
    // no button, such as -1 or 7, reads as not pressed.
    Frame({MouseDown(1, 1, SDL_BUTTON_RIGHT), MouseDown(1, 1, SDL_BUTTON_MIDDLE)});
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, ScrollAddsUpWithinAFrameAndClears) {
    auto wheel = [](float y, Uint32 direction) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = y;
        // The cast turns 0.5 into 0, so a sum of 1.5 can only come from preciseY.
        e.wheel.y = static_cast<Sint32>(y);
        e.wheel.direction = direction;
        return e;
    };
    Frame({wheel(1, SDL_MOUSEWHEEL_NORMAL), wheel(0.5f, SDL_MOUSEWHEEL_NORMAL)});
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 1.5f);
    // SDL sets this direction when the system has reversed scrolling, and Input turns the sign
    // back.
    Frame({wheel(1, SDL_MOUSEWHEEL_FLIPPED)});
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, -1.0f);
    Frame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

// [Keys] --------------------------------------------------------------------------------------------

TEST_F(InputTest, KeysMapFromSdl) {
    struct Case {
        SDL_Keycode sym;
        KeyCode key;
    };
    // Escape is listed twice because Android's back key must act as Escape. The two Enter keys
    // stay apart as key codes, though both type a newline.
    const Case cases[] = {{SDLK_ESCAPE, KeyCode::Escape},
                          {SDLK_AC_BACK, KeyCode::Escape},
                          {SDLK_RETURN, KeyCode::Return},
                          {SDLK_KP_ENTER, KeyCode::KeypadEnter},
                          {SDLK_a, KeyCode::A},
                          {SDLK_z, KeyCode::Z},
                          {SDLK_0, KeyCode::Alpha0},
                          {SDLK_9, KeyCode::Alpha9},
                          {SDLK_LEFT, KeyCode::LeftArrow},
                          {SDLK_UP, KeyCode::UpArrow},
                          {SDLK_BACKSPACE, KeyCode::Backspace},
                          {SDLK_TAB, KeyCode::Tab},
                          {SDLK_SPACE, KeyCode::Space},
                          {SDLK_F1, KeyCode::F1},
                          {SDLK_F12, KeyCode::F12}};
    for (auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sym));
        Frame({KeyDown(c.sym)});
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        EXPECT_TRUE(Input::GetKey(c.key));
        // The key is released before the next case, which leaves nothing held when Escape comes
        // round a second time.
        Frame({KeyUp(c.sym)});
        EXPECT_TRUE(Input::GetKeyUp(c.key));
        EXPECT_FALSE(Input::GetKey(c.key));
    }
}

TEST_F(InputTest, KeyStatesChangeOncePerFrameAndRepeatsAreNotPresses) {
    struct Step {
        const char* name;
        std::vector<SDL_Event> events;
        bool held, down, up, any;
    };
    // anyKey follows held keys, so it is already false in the frame that reports a release. A
    // release with no press before it changes nothing, not even GetKeyUp.
    const std::vector<Step> steps = {
        {"press", {KeyDown(SDLK_ESCAPE)}, true, true, false, true},
        {"auto-repeat", {KeyDown(SDLK_ESCAPE, true), KeyDown(SDLK_ESCAPE, true)}, true, false, false, true},
        {"release", {KeyUp(SDLK_ESCAPE)}, false, false, true, false},
        {"tap inside one frame", {KeyDown(SDLK_ESCAPE), KeyUp(SDLK_ESCAPE)}, true, true, false, true},
        {"its release", {}, false, false, true, false},
        {"a stray release", {KeyUp(SDLK_ESCAPE)}, false, false, false, false},
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.name);
        for (auto& e : step.events) Input::ProcessEvent(e);
        Frames(1);
        EXPECT_EQ(Input::GetKey(KeyCode::Escape), step.held);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), step.down);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Escape), step.up);
        EXPECT_EQ(Input::anyKey(), step.any);
        EXPECT_EQ(Input::anyKeyDown(), step.down);
    }
}

TEST_F(InputTest, TextTypedThisFrameIncludesBackspaceAndEnter) {
    // Auto-repeat adds to the text although it is not a new press, so two backspaces are expected.
    // Both Enter keys give a newline, and the two-byte UTF-8 letter comes through whole.
    Frame({Text("h"), Text("\xC3\xA9"), KeyDown(SDLK_BACKSPACE), KeyDown(SDLK_BACKSPACE, true), KeyDown(SDLK_RETURN),
           KeyDown(SDLK_KP_ENTER)});
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9\b\b\n\n");
    Frame();
    EXPECT_EQ(Input::inputString(), "");
}

// [Device] ------------------------------------------------------------------------------------------

TEST_F(InputTest, AccelerationRestsAsTheDeviceIsHeld) {
    // Before any pose is set, the orientation is Unknown but gravity already points down the
    // screen, as it does in Portrait.
    EXPECT_EQ(Input::acceleration(), Vector3(0, -1, 0));
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::Unknown);
    struct Case {
        DeviceOrientation pose;
        Vector3 gravity;
    };
    for (auto c :
         {Case{DeviceOrientation::LandscapeLeft, {-1, 0, 0}}, Case{DeviceOrientation::LandscapeRight, {1, 0, 0}},
          Case{DeviceOrientation::PortraitUpsideDown, {0, 1, 0}}, Case{DeviceOrientation::FaceUp, {0, 0, -1}},
          Case{DeviceOrientation::FaceDown, {0, 0, 1}}, Case{DeviceOrientation::Portrait, {0, -1, 0}}}) {
        Input::SetDeviceOrientation(c.pose);
        EXPECT_EQ(Input::acceleration(), c.gravity);
    }
    // A reading set by hand is returned as given and replaces the one that came from the pose.
    Input::SetAcceleration({0.1f, -0.9f, 0.2f});
    EXPECT_EQ(Input::acceleration(), Vector3(0.1f, -0.9f, 0.2f));
}

TEST_F(InputTest, ShakeSwingsTheReadingFarEnoughForAShakeDetectorThenStops) {
    // 0.09 s is a little over five frames at 60 a second, so the ten frames below cover the whole
    // shake and some rest after it.
    Input::Shake(0.09f);
    Vector3 previous = Input::acceleration();
    int swings = 0;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        Vector3 a = Input::acceleration();
        Vector3 rest(0, -1, 0);
        // A detector compares the squared change against 5 g².
        if (a != rest) {
            // 5 g² means the reading is at least about 2.24 g away from rest in each shaking
            // frame.
            EXPECT_GE(glm::dot(a - rest, a - rest), 5.0f);
            // The product is negative only when x changed sign since the last frame. At rest x is
            // 0, so the end of the shake is not counted as a swing.
            if (a.x * previous.x < 0) ++swings;
        }
        previous = a;
    }
    EXPECT_GE(swings, 3);
    EXPECT_EQ(Input::acceleration(), Vector3(0, -1, 0));
}

// [Developer simulation] ----------------------------------------------------------------------------

TEST_F(InputTest, RightButtonWithANumberKeyMakesThatManyFingers) {
    Input::SetDeveloperSimulation(true);
    // At 160 pixels per inch this is 48 pixels, which puts the three fingers at x = 100, 148 and
    // 196.
    const float gap = 0.3f * Screen::fallbackDpi();
    Frame({MouseMove(100, 300), KeyDown(SDLK_3), MouseDown(100, 300, SDL_BUTTON_RIGHT)});
    Vector2 p = MouseAt(100, 300);
    ExpectTouches({{0, TouchPhase::Began, p},
                   {1, TouchPhase::Began, p + Vector2(gap, 0)},
                   {2, TouchPhase::Began, p + Vector2(2 * gap, 0)}},
                  "three down");
    Frames(10);
    ExpectTouches({{0, TouchPhase::Stationary, p},
                   {1, TouchPhase::Stationary, p + Vector2(gap, 0)},
                   {2, TouchPhase::Stationary, p + Vector2(2 * gap, 0)}},
                  "held still");
    // Changing 3 for 2 while the button stays down lifts just the last finger. It ends at its old
    // place, reckoned from p, while the two that remain follow the pointer to q.
    Frame({KeyUp(SDLK_3), KeyDown(SDLK_2), MouseMove(110, 300)});
    Vector2 q = MouseAt(110, 300);
    ExpectTouches({{0, TouchPhase::Moved, q},
                   {1, TouchPhase::Moved, q + Vector2(gap, 0)},
                   {2, TouchPhase::Ended, p + Vector2(2 * gap, 0)}},
                  "down to two");
    Frame({MouseUp(110, 300, SDL_BUTTON_RIGHT)});
    ExpectTouches({{0, TouchPhase::Ended, q}, {1, TouchPhase::Ended, q + Vector2(gap, 0)}}, "released");
    Frame();
    ExpectTouches({}, "gone");
}

TEST_F(InputTest, RightButtonAloneMakesNoFingersWithoutTheSimulation) {
    Frame({KeyDown(SDLK_3), MouseDown(100, 300, SDL_BUTTON_RIGHT)});
    EXPECT_EQ(Input::touchCount(), 0);
    // Switched on while the button is still held from before: the release that follows must not
    // produce fingers either.
    Input::SetDeveloperSimulation(true);
    Frame({MouseUp(100, 300, SDL_BUTTON_RIGHT)});
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, DeveloperKeysTurnAndShakeTheDevice) {
    Frame({KeyDown(SDLK_F7), KeyDown(SDLK_F8)});
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::Unknown);
    // Both keys are let go before the simulation is switched on, so the first F7 below counts as a
    // fresh press.
    Frame({KeyUp(SDLK_F7), KeyUp(SDLK_F8)});
    Input::SetDeveloperSimulation(true);
    // The first press leaves Unknown for Portrait, and four more go once round the poses and back
    // to it.
    const DeviceOrientation turns[] = {DeviceOrientation::Portrait, DeviceOrientation::LandscapeLeft,
                                       DeviceOrientation::PortraitUpsideDown, DeviceOrientation::LandscapeRight,
                                       DeviceOrientation::Portrait};
    for (auto expected : turns) {
        Frame({KeyDown(SDLK_F7)});
        EXPECT_EQ(Input::deviceOrientation(), expected);
        // Without this release the key would stay held, and the next F7 would not be a new press.
        Frame({KeyUp(SDLK_F7)});
    }
    Frame({KeyDown(SDLK_F8)});
    EXPECT_NE(Input::acceleration(), Vector3(0, -1, 0));
}

} // namespace
