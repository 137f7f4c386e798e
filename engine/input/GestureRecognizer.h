// GestureRecognizer: turns the frame's touches into gestures: tap, double tap, long press, drag
// (started, updated, ended), swipe with direction and speed, the two-finger pinch (scale), twist
// (rotation) and drag (both fingers moving one way), and each finger's own down, move and up.
// Distances are set in inches and speeds in inches per second and turned into pixels by the
// screen's dots per inch, so a gesture asks the same of a finger on a phone and on a tablet. It
// reads only the touches it is handed, so a scripted track drives it as a finger does.
#pragma once

#include "engine/input/Export.h"

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

#include <functional>
#include <ostream>
#include <vector>

namespace engine {

// FingerDown, FingerMove and FingerUp follow each finger (phases Started, Updated, Ended); a
// finger's up comes before the tap, drag end or swipe it makes, so a listener counting fingers has
// counted it off when those arrive.
enum class GestureKind {
    Tap,
    DoubleTap,
    LongPress,
    Drag,
    Swipe,
    Pinch,
    Twist,
    TwoFingerDrag,
    FingerDown,
    FingerMove,
    FingerUp
};
enum class GesturePhase { Started, Updated, Ended };
enum class SwipeDirection { None, Left, Right, Up, Down };
ENGINE_INPUT_API const char* ToString(GestureKind kind);
ENGINE_INPUT_API const char* ToString(GesturePhase phase);
ENGINE_INPUT_API const char* ToString(SwipeDirection direction);
inline void PrintTo(GestureKind v, std::ostream* os) { *os << ToString(v); }
inline void PrintTo(GesturePhase v, std::ostream* os) { *os << ToString(v); }
inline void PrintTo(SwipeDirection v, std::ostream* os) { *os << ToString(v); }

struct Gesture {
    GestureKind kind = GestureKind::Tap;
    // Tap, double tap, long press and swipe happen at once and report Ended.
    GesturePhase phase = GesturePhase::Ended;
    int fingerId = 0; // the first finger of the gesture
    // The finger's place among those down: the first finger down has index 0, the next free index
    // goes to each further finger and a finger keeps its index until it lifts (two-finger
    // gestures: the first finger's).
    int fingerIndex = 0;
    int fingerCount = 1;
    Vector2 position{0.0f};      // pixels; the fingers' midpoint for two-finger gestures
    Vector2 startPosition{0.0f}; // where it began
    Vector2 deltaPosition{0.0f}; // movement since the last report (drags, finger moves)
    float duration = 0.0f;       // seconds since the first finger came down (finger up: held down)
    SwipeDirection direction = SwipeDirection::None;
    Vector2 velocity{0.0f};     // swipe, pixels per second
    float speed = 0.0f;         // swipe, inches per second
    float scale = 1.0f;         // pinch: finger distance now over the distance when the pinch began
    float deltaDistance = 0.0f; // pinch: change of the finger distance since the last report, inches
    float deltaPixels = 0.0f;   // pinch: the same change in pixels
    float deltaRotation = 0.0f; // twist: degrees since the last report, counter-clockwise positive
    float totalRotation = 0.0f; // twist: degrees since it began
};

struct GestureSettings {
    float tapMaxMove = 0.15f;          // inches a tap may wander
    float tapMaxTime = 0.3f;           // seconds
    float doubleTapMaxGap = 0.35f;     // seconds between the two taps
    float doubleTapMaxDistance = 0.3f; // inches between them
    float longPressTime = 0.6f;        // seconds held still
    float dragMinMove = 0.15f;         // inches before a drag begins
    float swipeMinDistance = 0.5f;     // inches
    float swipeMinSpeed = 2.0f;        // inches per second
    float swipeMaxTime = 0.5f;         // seconds
    float pinchMinChange = 0.1f;       // inches of finger distance before a pinch begins
    float twistMinAngle = 10.0f;       // degrees before a twist begins
};

class ENGINE_INPUT_API GestureRecognizer {
public:
    std::function<void(const Gesture&)> onGesture;
    GestureSettings settings;

    // The frame's touches at time (seconds), with the screen's dots per inch (0: a fallback).
    void Update(const std::vector<Touch>& touches, float time, float dpi);
    // Forgets every finger; running gestures end without a report.
    void Reset();
    // Seconds from `time` until a gesture falls due without any change of the touches (a finger
    // held still becoming a long press); infinity when none is pending.
    float SecondsUntilDue(float time) const;

private:
    struct Finger {
        int id = 0;
        int index = 0;
        Vector2 start{0.0f}, position{0.0f}, reported{0.0f};
        float startTime = 0.0f;
        bool moved = false, longPressed = false, dragging = false;
        bool paired = false; // was one of two fingers down together
    };
    struct TwoFinger {
        bool active = false, pinching = false, twisting = false, dragging = false;
        float baseDistance = 0.0f, lastDistance = 0.0f, pinchBase = 0.0f;
        float baseAngle = 0.0f, lastAngle = 0.0f;
        Vector2 start{0.0f}, startA{0.0f}, startB{0.0f}, reported{0.0f};
    };
    void Emit(Gesture g) const;
    void EmitFinger(GestureKind kind, const Finger& f, Vector2 delta, float time, int fingers) const;
    void FingerLifted(const Finger& f, float time, float pixelsPerInch, bool cancelled);
    void UpdateTwoFingers(float time, float pixelsPerInch);
    void UpdateTwoFingerDrag(const Gesture& g, float pixelsPerInch);
    void EndTwoFingers(float time);

    std::vector<Finger> m_Fingers;
    TwoFinger m_Two;
    bool m_LastTap = false;
    Vector2 m_LastTapPosition{0.0f};
    float m_LastTapTime = 0.0f;
};

} // namespace engine
