// Scripted SDL input for the touch tests: finger and mouse events as SDL sends them, in window
// pixels with the origin at the top left of the default 1136 x 640 screen, and the conversion to
// the engine's lower-left pixels.
#pragma once

#include "engine/core/Math.h"

#include <SDL.h>

namespace pipkin_test {

constexpr float kScreenW = 1136.0f, kScreenH = 640.0f;

inline SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x / kScreenW;
    e.tfinger.y = y / kScreenH;
    e.tfinger.pressure = 1.0f;
    return e;
}
inline SDL_Event FingerDown(SDL_FingerID id, float x, float y) { return Finger(SDL_FINGERDOWN, id, x, y); }
inline SDL_Event FingerMove(SDL_FingerID id, float x, float y) { return Finger(SDL_FINGERMOTION, id, x, y); }
inline SDL_Event FingerUp(SDL_FingerID id, float x, float y) { return Finger(SDL_FINGERUP, id, x, y); }

inline SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}
inline SDL_Event MouseDown(int x, int y) { return MouseButton(SDL_MOUSEBUTTONDOWN, x, y); }
inline SDL_Event MouseUp(int x, int y) { return MouseButton(SDL_MOUSEBUTTONUP, x, y); }
inline SDL_Event MouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL's top-left finger position in the engine's lower-left pixels.
inline engine::Vector2 FingerAt(float x, float y) { return {x, kScreenH - y}; }

} // namespace pipkin_test
