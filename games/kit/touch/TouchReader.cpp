// TouchReader: device touches and the mouse's stand-in touch, frame by frame.
#include "games/kit/touch/TouchReader.h"

#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"

namespace GamesKit {

// The device is read afresh on each call, so records are not carried from frame to frame. Only the
// held mouse touch and its last position survive in the reader.
bool TouchReader::Read(std::vector<VTouchPtr>& touches, const TouchPolicy& policy) {
    const int count = engine::Input::touchCount();
    touches.clear();
    if (count >= 1 && count <= policy.maxTouches) {
        for (const engine::Touch& t : engine::Input::touches()) touches.push_back(std::make_shared<VTouch>(t));
    } else if (count == 0 && engine::Input::GetMouseButtonDown(0)) {
        m_HasMouseTouch = true;
    }
    // A held mouse touch gives no record in frames with device touches, yet stays held for the
    // frames after them.
    if (m_HasMouseTouch && count == 0) {
        auto t = std::make_shared<VTouch>();
        const engine::Vector3 m = engine::Input::mousePosition();
        t->position = t->rawPosition = {m.x, m.y, 0.0f};
        t->deltaPosition = {m.x - m_PrevMousePos.x, m.y - m_PrevMousePos.y};
        t->touchIndex = 0;
        t->deltaTime = engine::Time::deltaTime();
        m_PrevMousePos = m;
        // The button's edges are tested before movement, so a press or release frame keeps its
        // phase even when the mouse also moved.
        if (engine::Input::GetMouseButtonDown(0)) t->phase = engine::TouchPhase::Began;
        else if (engine::Input::GetMouseButtonUp(0)) t->phase = engine::TouchPhase::Ended;
        else if (t->deltaPosition.x * t->deltaPosition.x + t->deltaPosition.y * t->deltaPosition.y < 1e-10f)
            t->phase = engine::TouchPhase::Stationary;
        else t->phase = engine::TouchPhase::Moved;
        touches.push_back(t);
    }
    return !touches.empty();
}

void TouchReader::Frame(std::vector<VTouchPtr>& touches, const TouchPasses& passes, bool inputBusy) {
    // (a source that holds everything while busy does not even look at the device)
    if (inputBusy && passes.policy().whileBusy == TouchPolicy::WhileBusy::HoldAll) return;
    // Gestures go out below even in a frame without touches.
    if (Read(touches, passes.policy())) {
        passes.Dispatch(touches, inputBusy);
        // This must follow the dispatch: it empties the list, and the objects still have to see
        // the record whose phase is Ended.
        EndReleasedMouseTouch(touches);
    }
    passes.DispatchGestures(engine::Gestures::frameGestures(), inputBusy);
}

void TouchReader::EndReleasedMouseTouch(std::vector<VTouchPtr>& touches) {
    if (m_HasMouseTouch && engine::Input::GetMouseButtonUp(0)) {
        m_HasMouseTouch = false;
        touches.clear();
    }
}

} // namespace GamesKit
