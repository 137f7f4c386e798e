// A child's finger on the restaurant, as the scene tests and the hosted tests script it: put down,
// moved, lifted, tapped, dragged, and the back key, each followed by the frames it is given. Every
// finger is touch 0 and every put-down is followed by two frames. Mixed into a fixture that steps
// frames (`Frames`).
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/SdlEvents.h"

namespace Maroki::sushi_testing {

// How a tap is timed.
struct TapTiming {
    int moveFrames = 0;  // more than 0: a move to the lift point, held that long, before the lift
    int framesAfter = 2; // after the lift
};

// How a drag is timed.
struct DragTiming {
    int steps = 8;         // even moves from the start to the end
    int framesPerMove = 2; // frames after each move
    int holdFrames = 8;    // held still at the end: a food set down, not thrown
    int framesAfter = 2;   // after the lift
};

template <class Fixture>
class RestaurantFingers : public Fixture {
protected:
    // The screen point (from the lower left) of a world position seen by `camera`.
    static engine::Vector2 ScreenOf(const engine::Camera& camera, const engine::Vector3& world) {
        const engine::Vector3 p = camera.WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // The finger put down at `at`, then two frames.
    void FingerDown(engine::Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        this->Frames(2);
    }
    // The finger moved to `at`, then `frames` frames.
    void FingerMove(engine::Vector2 at, int frames) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, at);
        this->Frames(frames);
    }
    // The finger lifted at `at`, then `frames` frames.
    void FingerUp(engine::Vector2 at, int frames) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        this->Frames(frames);
    }
    // The finger slid from `from` to `to` in `steps` even moves, `framesPerMove` frames after each.
    void FingerSlide(engine::Vector2 from, engine::Vector2 to, int steps, int framesPerMove) {
        for (int i = 1; i <= steps; ++i) FingerMove(from + (to - from) * (float(i) / float(steps)), framesPerMove);
    }

    // Put down at `at` and lifted at `liftAt` (two frames down unless a move comes between).
    void Tap(engine::Vector2 at, engine::Vector2 liftAt, TapTiming timing = {}) {
        FingerDown(at);
        if (timing.moveFrames > 0) FingerMove(liftAt, timing.moveFrames);
        FingerUp(liftAt, timing.framesAfter);
    }
    void Tap(engine::Vector2 at, TapTiming timing = {}) { Tap(at, at, timing); }

    // Put down at `from`, slid to `to`, held, lifted there.
    void Drag(engine::Vector2 from, engine::Vector2 to, DragTiming timing = {}) {
        FingerDown(from);
        FingerSlide(from, to, timing.steps, timing.framesPerMove);
        this->Frames(timing.holdFrames);
        FingerUp(to, timing.framesAfter);
    }

    // The device's back key pressed for a frame, then `framesAfter` frames.
    void BackKey(int framesAfter = 1) {
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE));
        this->Frames(1);
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE));
        this->Frames(framesAfter);
    }
};

} // namespace Maroki::sushi_testing
