// The workshop hosted by the app, for the tests that play it as a child does: the app started on
// the home menu, the shell's state put back around each case, the way in from the home menu's tile,
// the waits for the project navigator and the scene navigator to settle, the menu's grid at rest,
// taps through the menu's interface camera and the device's back key.
#pragma once

#include "games/inventions/scenes/GameScenes.h"
#include "games/inventions/scenes/GridManager.h"
#include "games/inventions/scenes/GridPage.h"
#include "games/inventions/scenes/MenuScene.h"
#include "games/inventions/scenes/MenuSceneMenu.h"
#include "games/inventions/scenes/SceneControllers.h"
#include "games/kit/sprite_ui/TweenTransform.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "hosting/HostingEntryPoints.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"

#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/TouchDispatcher.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <string>

namespace Tinkra::testing {

using PipkinApp::Project::ProjectNavigator;
using State = PipkinApp::Project::ProjectNavigatorState;
namespace Menu = Scripts::GUI::MenuScene;

class HostedWorkshopFixture : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override {
        RegisterInventionsScenes();
        Menu::RegisterMenuScene();
    }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }
    // Into the workshop from the home menu as its tile asks, up to its menu scene.
    void Enter() {
        EnterGame("Tinkra");
        ASSERT_TRUE(SettledOn<Scripts::MenuSceneController>()) << "the intro moves on to the menu by itself";
    }
    template <class T>
    T* Current() {
        auto found = engine::Object::FindObjectOfType<T>();
        return found && found->gameObject()->activeInHierarchy() ? found.get() : nullptr;
    }
    // The scene navigator settled on the scene whose controller is T.
    template <class T>
    bool SettledOn() {
        return FramesUntil(
            [&] {
                auto nav = VumoNavigation::SceneNavigator::ExistingInstance();
                return nav && nav->IsReady() && Current<T>();
            },
            60.0);
    }
    // The grid at rest with its first page shown and faded in.
    Menu::Grid::GridManager* GridAtRest() {
        Menu::Grid::GridManager* grid = nullptr;
        const bool ready = FramesUntil(
            [&] {
                grid = Current<Menu::Grid::GridManager>();
                auto* menu = Current<Menu::MenuSceneMenu>();
                return grid && menu && grid->currentPageObject && !grid->isScrolling && menu->zoomedIn &&
                       (!menu->tweenTransform || !menu->tweenTransform->enabled());
            },
            60.0);
        return ready ? grid : nullptr;
    }
    void Tap(const engine::Ref<engine::GameObject>& target) {
        auto camera = engine::GameObject::Find(std::string(SceneNames::Menu) + "/UI Camera");
        ASSERT_TRUE(camera && target);
        const engine::Vector3 p =
            camera->GetComponent<engine::Camera>()->WorldToScreenPoint(target->transform()->position());
        engine::Input::InjectTouch(1, engine::TouchPhase::Began, {p.x, p.y});
        Frames(2);
        engine::Input::InjectTouch(1, engine::TouchPhase::Ended, {p.x, p.y});
        Frames(2);
    }
    void BackKey() {
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE));
        Frames(1);
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE));
        Frames(1);
    }
};

} // namespace Tinkra::testing
