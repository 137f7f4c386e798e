// Scripted SDL input for tests: finger, mouse and key events as SDL sends them, with positions
// in SDL's own terms (window pixels, origin top left) on the default 1136 x 640 screen.
#pragma once

#include <SDL.h>

namespace engine::testing {

// Builds SDL events as plain values for a test to hand to the code that takes input; nothing here
// queues them. Finger, MouseButton, MouseMove and Key start from a zeroed event and fill in a few
// fields, so the others, such as timestamp and window, read as 0. The Down, Up and FingerMove
// helpers only fix the event type.
constexpr float kScreenW = 1136.0f, kScreenH = 640.0f;

// SDL reports touches as fractions of the window, so pixels are divided by the screen size: (568,
// 320) becomes (0.5, 0.5).
inline SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x / kScreenW;
    e.tfinger.y = y / kScreenH;
    e.tfinger.pressure = 1.0f;
    return e;
}
inline SDL_Event FingerDown(SDL_FingerID id, float x, float y) { return Finger(SDL_FINGERDOWN, id, x, y); }
inline SDL_Event FingerMove(SDL_FingerID id, float x, float y) { return Finger(SDL_FINGERMOTION, id, x, y); }
inline SDL_Event FingerUp(SDL_FingerID id, float x, float y) { return Finger(SDL_FINGERUP, id, x, y); }

inline SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
inline SDL_Event MouseDown(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return MouseButton(SDL_MOUSEBUTTONDOWN, x, y, button);
}
inline SDL_Event MouseUp(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return MouseButton(SDL_MOUSEBUTTONUP, x, y, button);
}
// Mouse positions stay in pixels, unlike touches. The relative motion and the held buttons are
// left at 0.
inline SDL_Event MouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

inline SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

} // namespace engine::testing
