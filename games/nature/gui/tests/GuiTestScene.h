// What the interface's tests share: a screen of a given size seen by one orthographic GUI camera
// at (0, 0, -10) looking along +z (near 0.3, far 100), a GUI controller holding it, and small
// builders of boxed elements and buttons with views, driven as the touch dispatcher drives them.
#pragma once

#include "games/nature/gui/Button.h"
#include "games/nature/gui/ButtonView.h"
#include "games/nature/gui/GuiController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Feldra::Runtime::Gui::Testing {

class GuiScene : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseScreen(1218, 563);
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

    // A button with a view child under a parent object: the view finds the button at its start.
    template <class T = Button>
    engine::Ref<T> MakeButton(const std::string& name, const engine::Ref<engine::Transform>& parent = {}) {
        auto go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent, false);
        auto button = go->AddComponent<T>();
        auto visual = engine::GameObject::Create(name + "View");
        visual->transform()->SetParent(go->transform(), false);
        visual->AddComponent<ButtonView>();
        return button;
    }

    static TouchRef Finger(int index, engine::Vector2 at) {
        auto t = std::make_shared<GuiTouch>();
        t->Index = index;
        t->Position = at;
        t->StartPosition = at;
        return t;
    }

    engine::Ref<engine::GameObject> cameraObject;
    engine::Ref<engine::Camera> camera;
    engine::Ref<GuiController> gui;
};

} // namespace Feldra::Runtime::Gui::Testing
