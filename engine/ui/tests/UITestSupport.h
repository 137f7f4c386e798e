// Shared set-up for the canvas tests: a clean engine with a 1136 x 640 screen, an overlay canvas
// at scale 1, helpers to make rect-transform objects, and pointer and keyboard input fed
// through Input the way the window would.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/DeveloperGui.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchScreenKeyboard.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace engine::testing {

class UIFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Input::Install();
    }

    // An overlay canvas covering the screen at scale 1, with a raycaster.
    Ref<GameObject> MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        auto c = go->AddComponent<Canvas>();
        c->SetSortingOrder(sortingOrder);
        go->AddComponent<GraphicRaycaster>();
        c->UpdateRootRect();
        return go;
    }

    // A child with a rect transform anchored at the parent's lower-left corner, pivot at its own
    // lower left, placed at `pos` with `size`: its rectangle is easy to find on screen.
    static Ref<GameObject> MakeRect(const std::string& name, const Ref<GameObject>& parent, Vector2 pos = Vector2(0),
                                    Vector2 size = Vector2(100)) {
        auto go = GameObject::Create(name);
        auto rt = go->AddComponent<RectTransform>();
        if (parent) rt->SetParent(parent->transform(), false);
        rt->SetAnchors(Vector2(0), Vector2(0));
        rt->SetPivot(Vector2(0));
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return go;
    }
    static Ref<RectTransform> RT(const Ref<GameObject>& go) { return go->transform().As<RectTransform>(); }

    // Touches (each finger its own pointer); each call is one frame.
    void TouchDown(Vector2 p, int finger = 0) {
        Input::InjectTouch(finger, TouchPhase::Began, p);
        Frames(1);
    }
    void TouchMove(Vector2 p, int finger = 0) {
        Input::InjectTouch(finger, TouchPhase::Moved, p);
        Frames(1);
    }
    void TouchUp(Vector2 p, int finger = 0) {
        Input::InjectTouch(finger, TouchPhase::Ended, p);
        Frames(1);
    }
    void Tap(Vector2 p) {
        TouchDown(p);
        TouchUp(p);
    }

    // The mouse, through SDL events (y is flipped to the window's top-left origin).
    void MouseMove(Vector2 p) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(p.x);
        e.motion.y = Screen::height() - static_cast<int>(p.y);
        Input::ProcessEvent(e);
    }
    void MouseButton(bool down, Vector2 p) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(p.x);
        e.button.y = Screen::height() - static_cast<int>(p.y);
        Input::ProcessEvent(e);
    }
    void MouseWheel(float y) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = static_cast<int>(y);
        e.wheel.preciseY = y;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        Input::ProcessEvent(e);
    }

    // Keys and typed text; each call is one frame (keys are released in the next frame).
    void Type(const std::string& utf8) {
        // SDL hands text over in pieces that fit its event; split at character boundaries.
        size_t i = 0;
        while (i < utf8.size()) {
            size_t n = std::min(utf8.size() - i, sizeof(SDL_TextInputEvent::text) - 1);
            while (n > 0 && i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) --n;
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            std::memcpy(e.text.text, utf8.data() + i, n);
            Input::ProcessEvent(e);
            i += n;
        }
        Frames(1);
    }
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        Input::ProcessEvent(e);
        Frames(1);
        e.type = SDL_KEYUP;
        Input::ProcessEvent(e);
        Frames(1);
    }
};

} // namespace engine::testing
