// TouchPasses: the touchable objects of a game's touch source and the two passes each frame's
// touches go through: a test pass in which every object hit by a new touch records in it how near
// it is (depth, height, distance), then a claim-and-dispatch pass in which the nearest claims it
// and every object holding a touch is told its phase. Objects take part in the order they were
// added (enabled); the policy says what passes while the game's input is busy. Gesture handlers
// get the frame's recognised gestures (engine/input's Gestures: taps, drags, pinches, each
// finger's down, move and up) after the touches, under the same policy.
#pragma once

#include "games/kit/touch/Export.h"

#include "games/kit/touch/VTouch.h"

#include "engine/input/GestureRecognizer.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace GamesKit {

class GAMES_KIT_TOUCH_API TouchPasses {
public:
    using Input = std::function<void(const VTouchPtr&)>;
    using GestureInput = std::function<void(const engine::Gesture&)>;

    explicit TouchPasses(TouchPolicy policy) : m_Policy(policy) {}

    // Adds one object's two pass handlers; returns the id Remove takes.
    uint64_t Add(Input test, Input callback);
    // Adds a handler of the frame's gestures; Remove takes its id too.
    uint64_t AddGestures(GestureInput handler);
    void Remove(uint64_t id);
    void Clear() {
        m_Passes.clear();
        m_GestureHandlers.clear();
    }
    int count() const { return static_cast<int>(m_Passes.size()); }
    int gestureHandlerCount() const { return static_cast<int>(m_GestureHandlers.size()); }
    const TouchPolicy& policy() const { return m_Policy; }

    // Whether a touch reaches the objects this frame.
    bool Passes(const VTouch& touch, bool inputBusy) const;
    // Whether a gesture reaches the handlers: while busy, under PassEndings, only what lets go of
    // a hold (a finger's up, the end of a drag, pinch, twist or two-finger drag), never a tap.
    bool Passes(const engine::Gesture& gesture, bool inputBusy) const;
    // Hands each gesture that passes to every gesture handler, in the order they were added.
    void DispatchGestures(const std::vector<engine::Gesture>& gestures, bool inputBusy) const;
    // Runs both passes over `touches`, in order: every touch through the test pass, then every
    // touch through the claim-and-dispatch pass.
    void Dispatch(const std::vector<VTouchPtr>& touches, bool inputBusy) const;

private:
    struct PassPair {
        uint64_t id;
        Input test, callback;
    };
    struct GestureHandler {
        uint64_t id;
        GestureInput handler;
    };
    TouchPolicy m_Policy;
    std::vector<PassPair> m_Passes;
    std::vector<GestureHandler> m_GestureHandlers;
    uint64_t m_NextId = 1;
};

// Whether `touches` holds a touch of that finger.
GAMES_KIT_TOUCH_API bool HasTouchIndex(const std::vector<VTouchPtr>& touches, int index);

} // namespace GamesKit
