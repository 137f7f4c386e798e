// What the interface's tests share: a screen (by default SDL's test screen of 1136 x 640) seen by
// one orthographic GUI camera at (0, 0, -10) looking along +z (near 0.3, far 100; world x from
// -8.875 to 8.875 and y from -5 to 5), the real input and touch dispatcher, a GUI controller
// holding the camera, and builders of boxed elements and of buttons on real collider buttons.
#pragma once

#include "games/nature/gui/Button.h"
#include "games/nature/gui/ButtonView.h"
#include "games/nature/gui/GuiController.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/base/Zuduze.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Feldra::Runtime::Gui::Testing {

class GuiScene : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        engine::Input::Install();
        UseScreen(1136, 640);
        auto stObject = engine::GameObject::Create("DedozaZazad");
        stObject->SetActive(false);
        st = stObject->AddComponent<External::Zuduze::DedozaZazad>();
        st->proxyKind = External::Zuduze::DedozaZazad::ProxyKind::Touch;
        st->policy = kNaturePolicy;
        st->MainCamera = camera;
        stObject->SetActive(true);
        for (int i = 0; i < 4 && !st->IsStarted(); ++i) Frames(1);
    }
    void TearDown() override {
        engine::Input::ResetForTesting();
        EngineFixture::TearDown();
    }

    // Feeds the events as SDL sends them and runs one engine frame.
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        for (const auto& e : events) engine::Input::ProcessEvent(e);
        Frames(1);
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        return e;
    }

    // A screen of w x h pixels, the camera showing 10 units of height.
    void UseScreen(int w, int h) {
        engine::Screen::SetSize(w, h);
        if (!cameraObject) {
            cameraObject = engine::GameObject::Create("GuiCamera");
            cameraObject->transform()->SetPosition({0, 0, -10});
            camera = cameraObject->AddComponent<engine::Camera>();
            camera->SetOrthographic(true);
            camera->SetOrthographicSize(5.0f);
            camera->SetNearClipPlane(0.3f);
            camera->SetFarClipPlane(100.0f);
        }
    }

    // The GUI root with the camera; its hooks journal what the interface asks.
    GuiController& MakeGui() {
        auto go = engine::GameObject::Create("GUI");
        gui = go->AddComponent<GuiController>();
        gui->GuiCamera = camera;
        return *gui;
    }

    // An object of the given box size (a collider gives it bounds) at a world point.
    static engine::Ref<engine::GameObject> Boxed(const std::string& name, engine::Vector3 at, engine::Vector3 size) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }

    // A button 2 units wide on a collider button at GUI priority, with a view child: the view
    // finds the button at its start.
    template <class T = Button>
    engine::Ref<T> MakeButton(const std::string& name, engine::Vector3 at = {0, 0, 0},
                              const engine::Ref<engine::Transform>& parent = {}) {
        auto go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent, false);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
        auto touchButton = go->AddComponent<External::Zuduze::STColliderButton>();
        touchButton->Priority = TouchPriority::GUI;
        touchButton->AllowMouseout = true;
        touchButton->MainCamera = camera;
        touchButton->Enable();
        auto button = go->AddComponent<T>();
        auto visual = engine::GameObject::Create(name + "View");
        visual->transform()->SetParent(go->transform(), false);
        visual->AddComponent<ButtonView>();
        return button;
    }

    engine::Ref<engine::GameObject> cameraObject;
    engine::Ref<engine::Camera> camera;
    engine::Ref<GuiController> gui;
    engine::Ref<External::Zuduze::DedozaZazad> st;
};

} // namespace Feldra::Runtime::Gui::Testing
