// The app's gesture recogniser as Input's frame step feeds it: real input events through the
// frame loop, the frame's list and the listeners, the mouse standing in for a finger until a real
// one comes, and the frame loop woken for a held finger's long press.
#include "engine/input/Gestures.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Both ways of reading gestures are open to each test: the listener adds every gesture to heard
// for the whole test, while Gestures::frameGestures() holds the last frame's alone.
class GesturesThroughInput : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Input::Install();
        // The lambda holds a pointer to this fixture, so it must not be called once the test
        // object is gone.
        Gestures::AddListener([this](const Gesture& g) { heard.push_back(g); });
    }
    std::vector<std::string> Heard() const {
        std::vector<std::string> out;
        for (const Gesture& g : heard) out.push_back(std::string(ToString(g.kind)) + " " + std::to_string(g.fingerId));
        return out;
    }
    std::vector<Gesture> heard;
};

TEST_F(GesturesThroughInput, ListenersAndTheFramesListGetEachGestureOnceInItsFrame) {
    Input::InjectTouch(5, TouchPhase::Began, {100, 100});
    Frames(1);
    ASSERT_EQ(Gestures::frameGestures().size(), 1u);
    EXPECT_EQ(Gestures::frameGestures()[0].kind, GestureKind::FingerDown);
    Frames(1);
    EXPECT_TRUE(Gestures::frameGestures().empty()) << "a finger held still reports nothing";
    Input::InjectTouch(5, TouchPhase::Ended, {100, 100});
    Frames(1);
    // One lift gives two gestures in one frame: FingerUp at index 0, then Tap at index 1.
    ASSERT_EQ(Gestures::frameGestures().size(), 2u);
    EXPECT_EQ(Gestures::frameGestures()[1].kind, GestureKind::Tap);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"FingerDown 0", "FingerUp 0", "Tap 0"})) << "Input's finger ids";
    EXPECT_FLOAT_EQ(Gestures::pixelsPerInch(), Screen::fallbackDpi()) << "the default screen reports no density";
}

TEST_F(GesturesThroughInput, TheMouseIsFingerZeroUntilARealFingerComes) {
    using namespace engine::testing;
    Input::ProcessEvent(MouseDown(100, 100));
    Frames(1);
    Input::ProcessEvent(MouseMove(110, 100));
    Frames(1);
    // The mouse button is still down here. The real finger first ends the mouse's contact with a
    // FingerUp, then starts its own FingerDown; the later MouseUp adds nothing.
    Input::InjectTouch(0, TouchPhase::Began, {500, 300});
    Frames(1);
    Input::InjectTouch(0, TouchPhase::Ended, {500, 300});
    Input::ProcessEvent(MouseUp(110, 100));
    Frames(2);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"FingerDown 0", "FingerMove 0", "FingerUp 0", "FingerDown 0",
                                                 "FingerUp 0", "Tap 0"}));
    ASSERT_GE(heard.size(), 4u);
    // Pixel row 100 from the top is row H - 1 - 100 from the bottom, hence 101.
    EXPECT_EQ(heard[0].position, Vector2(100, engine::testing::kScreenH - 101)) << "the pointer, rows from below";
    EXPECT_EQ(heard[3].position, Vector2(500, 300));
}

TEST_F(GesturesThroughInput, AFingerHeldStillWakesTheFrameLoopForItsLongPress) {
    ASSERT_TRUE(std::isinf(Engine::SecondsUntilWork())) << "nothing else wants a frame";
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Frames(1);
    Frames(10);
    // The wait starts at the frame that reported the finger down, so just the ten frames after it
    // are taken off.
    const double due = Gestures::settings().longPressTime - 10.0 / 60.0;
    EXPECT_NEAR(Engine::SecondsUntilWork(), due, 1e-3);
    // Rounding up and adding one frame passes the deadline: 0.33 s is 19.8 frames, so 21 are run.
    Frames(static_cast<int>(std::ceil(due * 60.0)) + 1);
    EXPECT_EQ(heard.back().kind, GestureKind::LongPress);
    EXPECT_TRUE(std::isinf(Engine::SecondsUntilWork())) << "pressed: nothing more is due";
}

} // namespace
