// Input: touches, mouse, keys, typed text and the device stand-ins (accelerometer, device
// orientation), fed from SDL events and advanced once per frame.
//
// The app's loop hands every SDL event to ProcessEvent; the events wait in a queue until the
// engine's BeforeUpdate phase, where BeginFrame applies them, so every per-frame answer ("went
// down this frame", touch phases, typed text) changes exactly once per frame and holds for the
// whole frame. Rules of the frame step:
// - A button, key or finger changes state at most once per frame: a press and release that
//   arrive in one frame are spread over two frames (down and held in the first, up in the
//   next), so no press is lost and a touch is always seen Began before it is seen Ended.
// - A finger held still reports Stationary; the mouse has no phase (code that makes a touch of
//   the mouse decides what a held button means).
// - SDL's mouse events made from touches, and touch events made from the mouse, are dropped:
//   each contact is counted once, as what it really is.
// - Losing the window's focus releases held keys and buttons and cancels the touches.
// Positions are pixels with the origin at the lower left. Everything is main-thread.
//
// Developer simulation (SetDeveloperSimulation): lets a desktop with a mouse make the gestures
// of a phone:
// - Hold a number key 1..5 on the main row and press the right mouse button: that many fingers
//   come down at the pointer, in a row to the right 0.3 inch apart, and follow the pointer.
//   Changing the number key while holding adds or lifts fingers; releasing the right button
//   lifts them all. (Right button + 3, held still, is the three-finger hold.)
// - F7 turns the device a quarter turn (portrait, landscape left, upside down, landscape right).
// - F8 shakes the device for half a second.
#pragma once

#include "engine/input/Export.h"

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace engine {

// How the device is held. The face orientations lie flat, screen up or down.
enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6
};

class ENGINE_INPUT_API Input {
public:
    // [Feeding] Queues one SDL event for the next frame step. Events that are no input are ignored.
    static void ProcessEvent(const SDL_Event& event);
    // Applies the queued events and advances the per-frame states. Runs from the engine's
    // BeforeUpdate phase once installed; call it by hand only when driving Input without the
    // engine's loop.
    static void BeginFrame();
    // Installs (or re-installs) the BeforeUpdate hook, first among that phase's hooks.
    // ProcessEvent and InjectTouch install it on first use.
    static void Install();
    // Queues a finger event for scripts and tests as if a touch screen sent it, in pixels with
    // the origin lower left. `finger` names the finger within the script; the reported
    // fingerId is given out as for real fingers. Stationary queues nothing.
    static void InjectTouch(int finger, TouchPhase phase, Vector2 position, float pressure = 1.0f);

    // [Touches] This frame's touches, in the order the fingers came down.
    static int touchCount();
    // A copy of touch i; an index out of range logs an error and gives a Canceled touch with
    // fingerId -1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // True once a touch device is present, a finger was seen, or the developer simulation is on.
    static bool touchSupported();
    // When off only the first finger down is reported until it lifts. On by default.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // [Mouse] Buttons 0 left, 1 right, 2 middle, 3 and 4 the side buttons; others answer false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pointer position in pixels (z is 0). May lie outside the screen while a drag leaves it.
    static Vector3 mousePosition();
    // The pointer axes "Mouse X" and "Mouse Y": how far the pointer moved this frame, in pixels times
    // 0.1 (right and up are positive). Another name logs an error once and answers 0.
    static float GetAxis(std::string_view name);
    // Wheel movement this frame; y is positive when scrolled up (away from the user).
    static Vector2 mouseScrollDelta();
    // True on the desktop; a platform without a mouse reports false.
    static bool mousePresent();
    static void SetMousePresent(bool present);

    // [Keys] KeyCode::Mouse0..4 ask the mouse buttons.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed this frame; a backspace adds '\b', Return and keypad Enter add '\n'.
    static const std::string& inputString();
    // What an input method is composing and not yet typed (empty while none is); it stays until
    // the composition changes, ends, or its text is typed.
    static const std::string& compositionString();
    static int compositionCursor();
    // Any key or mouse button held, or went down this frame.
    static bool anyKey();
    static bool anyKeyDown();

    // [Device] Acceleration in g along the device's axes as held in portrait: x to the right,
    // y up the screen, z out of the screen towards the user. At rest it is gravity for the pose:
    // (0, -1, 0) held upright in portrait facing the user (the default), (-1, 0, 0) landscape
    // left, (0, 0, -1) lying screen up.
    static Vector3 acceleration();
    // Sets the resting reading (tests, sensors of a platform layer).
    static void SetAcceleration(Vector3 g);
    // Unknown until something sets it: a desktop has no sensor, so auto-rotation keeps the
    // screen as the window is.
    static DeviceOrientation deviceOrientation();
    // Turns the device: the resting acceleration becomes gravity for that pose, and the screen
    // follows when auto-rotation allows.
    static void SetDeviceOrientation(DeviceOrientation orientation);
    // Shakes the device for the given seconds: the reading swings 3 g left and right of rest,
    // changing side each frame.
    static void Shake(float seconds);

    // [Developer] See the file comment. Off by default.
    static void SetDeveloperSimulation(bool on);
    static bool developerSimulation();

    // Empties queues and states and restores every default. The hook stays installed.
    static void ResetForTesting();
};

} // namespace engine
