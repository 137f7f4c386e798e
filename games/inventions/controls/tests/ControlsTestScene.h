// What the controls' tests share: a stand-in character that writes every hook and control call it
// gets into a journal, and a small scene seen by one orthographic camera on a 200 x 100 screen
// (world x -10 .. 10 and y -5 .. 5 across the screen, 10 pixels a unit) that serves as the main,
// interface and control camera, with helpers that build controls through the real template builder.
#pragma once

#include "games/inventions/characters/Character.h"
#include "games/inventions/controls/HUDControlTemplates.h"
#include "games/inventions/controls/HUDModuleBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Tinkra::Scripts::ControlsTesting {

class StandInCharacter : public Characters::Character {
public:
    std::vector<std::string> journal;
    bool switchValue = false;

    std::string Name() const { return gameObject() ? gameObject()->name() : std::string(); }
    bool SwitchValue() override { return switchValue; }
    void willDeactivateCharacter() override {
        Character::willDeactivateCharacter();
        journal.push_back("willDeactivate");
    }
    void willBecomeActive() override {
        Character::willBecomeActive();
        journal.push_back("willBecomeActive");
    }
    void didDeactivacteCharacter() override { journal.push_back("didDeactivate"); }
    void ButtonPressed(bool pressed) override { journal.push_back(pressed ? "press" : "release"); }
    void SecondButtonPressed(bool pressed, bool disabled) override {
        journal.push_back(std::string(pressed ? "second press" : "second release") + (disabled ? " (hidden)" : ""));
    }
    void ToggleSwitch(bool active) override { journal.push_back(active ? "switch on" : "switch off"); }
};

class ControlsScene : public engine::testing::EngineFixture {
public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    // The screen pixel over a world point of the z = 0 plane.
    static engine::Vector2 Px(float x, float y) { return {100.0f + 10.0f * x, 50.0f + 10.0f * y}; }

protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(kWidth, kHeight);
        Tinkra::Scripts::HUDModules::HUDModuleBase::RegisterMessages();
        cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 0, -10}); // looking along +z
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
    }

    engine::Ref<StandInCharacter> MakeCharacter(const std::string& name, engine::Vector3 at = {0, 0, 0},
                                                int toolSet = 5) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::CharacterController>();
        auto c = go->AddComponent<StandInCharacter>();
        c->toolSet = toolSet;
        c->Initialize();
        return c;
    }

    // A control of the class built by the template builder, at `at`, driving `target`.
    template <class T>
    engine::Ref<T> MakeControl(const std::string& className, engine::Vector3 at,
                               const engine::Ref<Characters::Character>& target, float size = 2.0f) {
        std::string error;
        nlohmann::json params = nlohmann::json::object();
        params["control"] = className;
        params["collider"] = {{"center", nlohmann::json::array({0, 0, 0})},
                              {"size", nlohmann::json::array({size, size, size})}};
        auto go = Tinkra::Scripts::HUDModules::BuildHUDControl(params, error);
        EXPECT_TRUE(go) << error;
        go->transform()->SetPosition(at);
        auto control = go->GetComponent<T>();
        control->activeCamera = camera;
        control->SetTargetCharacter(target);
        return control;
    }

    engine::Ref<engine::GameObject> cameraObject;
    engine::Ref<engine::Camera> camera;
};

} // namespace Tinkra::Scripts::ControlsTesting
