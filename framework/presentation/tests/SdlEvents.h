// Scripted SDL input for the touch tests: finger and mouse events as SDL sends them, in window
// pixels with the origin at the top left of the default 1136 x 640 screen, the conversion to
// the engine's lower-left pixels, and a fixture whose frames take such events through Input and
// a fresh touch dispatcher.
#pragma once

#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <SDL.h>

#include <initializer_list>
#include <string>

namespace pipkin_test {

using engine::testing::Finger;
using engine::testing::FingerDown;
using engine::testing::FingerMove;
using engine::testing::FingerUp;
using engine::testing::kScreenH;
using engine::testing::kScreenW;
using engine::testing::MouseButton;
using engine::testing::MouseDown;
using engine::testing::MouseMove;
using engine::testing::MouseUp;

// SDL's top-left finger position in the engine's lower-left pixels.
inline engine::Vector2 FingerAt(float x, float y) { return {x, kScreenH - y}; }

// A clean engine on the default screen with Input installed and a new touch dispatcher.
class TouchFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::Install();
        VumoTouch::TouchDispatcher::Instance();
    }
    // Feeds the events to Input, then runs one frame.
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        for (auto& e : events) engine::Input::ProcessEvent(e);
        Frames(1);
    }
    // An orthographic camera at z -10 where one world unit is 64 pixels: the 1136 x 640 screen
    // shows x -8.875..8.875, y -5..5. The tag, when given, is set before the camera is added.
    static engine::Ref<engine::Camera> MakeCamera(const std::string& tag = {}) {
        auto go = engine::GameObject::Create("Main Camera");
        if (!tag.empty()) go->SetTag(tag);
        go->transform()->SetPosition({0, 0, -10});
        auto camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        camera->SetNearClipPlane(0.1f);
        camera->SetFarClipPlane(100.0f);
        return camera;
    }
};

} // namespace pipkin_test
