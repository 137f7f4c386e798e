// The kitchen hosted by the app, entered as a child enters it: from the home menu into the game,
// character select up, a plate tapped, and the kitchen's first tool up. The hosted tests build on
// it with their own checks; it also tells which tool shows and taps a finger on the screen.
#pragma once

#include "games/cooking/kit/CharacterChoice.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/scenes/CharacterSelect.h"
#include "games/cooking/scenes/GameScenes.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tools/ToolRoot.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>

namespace Brasko::testing {

class KitchenHostedFixture : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override { RegisterCookingScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    // Character select is up, its fade from white is over and the corner home button shows.
    static bool InCharacterSelect() {
        auto menu = StartMenuTest::Instance();
        return menu && !menu->IsFadeing() && menu->IsInCharacterSelect() && menu->newHomeButton &&
               menu->newHomeButton->activeInHierarchy() && !GUIController::Instance();
    }
    // The kitchen shows a tool, loaded and not fading.
    static bool AnyToolUp() {
        auto loader = ToolLoader::Instance();
        return ToolRootController::Instance() && loader && !loader->loading() && GUIController::Instance() &&
               !GUIController::Instance()->IsFadeing();
    }
    // The kitchen shows `tool`, loaded and not fading.
    static bool ToolUp(ToolType tool) {
        auto root = ToolRootController::Instance();
        return AnyToolUp() && root->toolType == tool;
    }
    // ... and faded all the way in, with touch on.
    static bool InTool(ToolType tool) {
        auto gui = GUIController::Instance();
        auto touch = DedozaZazad::Instance();
        return ToolUp(tool) && gui->fadeScript && gui->fadeScript->color().a == 0.0f && touch && touch->IsRunning();
    }

    static engine::Vector2 Screen(engine::Vector3 world, const engine::Camera& camera) {
        const auto p = camera.WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // A finger down at `at`, up `frames` frames later, and two frames to take it in.
    void Tap(engine::Vector2 at, int frames = 2) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(frames);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(2);
    }

    // In from the home menu to character select.
    void EnterCharacterSelect() {
        EnterGame("Brasko");
        ASSERT_TRUE(FramesUntil(&InCharacterSelect, 60.0)) << "character select is up";
    }
    // Where `who`'s plate is tapped on the screen.
    static engine::Vector2 PlateAt(Character who) {
        auto plate = engine::GameObject::Find(std::string("Plate_") + CharacterName(who));
        return plate
                   ? Screen(plate->transform()->position() + engine::Vector3(0.0f, 2.0f, 0.0f), *engine::Camera::main())
                   : engine::Vector2(0.0f);
    }
    void TapPlate(Character who) {
        ASSERT_TRUE(engine::GameObject::Find(std::string("Plate_") + CharacterName(who))) << CharacterName(who);
        Tap(PlateAt(who));
    }
    // Into the kitchen with `who`: character select, the plate tapped, the kitchen's first tool up.
    void EnterTheKitchen(Character who = Character::GIRL) {
        EnterCharacterSelect();
        if (HasFatalFailure()) return;
        TapPlate(who);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(FramesUntil(&AnyToolUp, 60.0)) << "the kitchen is up";
    }
    // ... on the character view, faded in with touch on.
    void EnterTheCharacterView(Character who = Character::GIRL) {
        EnterTheKitchen(who);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(FramesUntil([] { return InTool(ToolType::CharacterView); }, 60.0)) << "on the character view";
    }
};

} // namespace Brasko::testing
