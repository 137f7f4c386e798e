// Gestures: the app's one gesture recogniser over the frame's touches. Input's frame step feeds it
// once per frame, in the input phase before any update, with the frame's touches; while no finger
// is down the mouse's left button stands in for one (finger 0). The thresholds are inches and
// seconds, turned into pixels by the screen's density of that frame, so a device profile applied
// later (another density) holds from the next frame. What it recognises is kept for the frame
// (the games' touch sources hand it on under their policies, games/kit) and sent to listeners as
// it is recognised. While a finger is held still the frame loop is woken for its long press.
#pragma once

#include "engine/input/Export.h"

#include "engine/input/GestureRecognizer.h"

#include <functional>
#include <vector>

namespace engine {

class ENGINE_INPUT_API Gestures {
public:
    // This frame's gestures in the order recognised; empty until the next frame step.
    static const std::vector<Gesture>& frameGestures();
    // Called with each gesture as it is recognised (in the input phase); returns an id for
    // RemoveListener.
    static int AddListener(std::function<void(const Gesture&)> listener);
    static void RemoveListener(int id);
    // The thresholds, inches and seconds; a change holds from the next frame step.
    static GestureSettings& settings();
    // Pixels an inch the last step measured with: the screen's density, or the fallback density
    // of a screen that reports none.
    static float pixelsPerInch();
    // Forgets the fingers, the frame's gestures, the listeners and changed thresholds.
    static void ResetForTesting();
};

} // namespace engine
