// The real menu hosted by the app: entered from the home menu's tile, the camera flies to the grid,
// the new-level tile opens the main scene, back returns to the grid on its page without a flight,
// and the back key leaves for the shell once, twice in one process.
#include "games/inventions/base/GameState.h"
#include "games/inventions/scenes/GameScenes.h"
#include "games/inventions/scenes/GridManager.h"
#include "games/inventions/scenes/GridPage.h"
#include "games/inventions/scenes/LevelStart.h"
#include "games/inventions/scenes/MenuScene.h"
#include "games/inventions/scenes/MenuSceneMenu.h"
#include "games/inventions/scenes/SceneControllers.h"
#include "games/inventions/scenes/ShellBridge.h"

#include "games/kit/TweenTransform.h"

#include "app/startup/AppStartup.h"
#include "app/startup/tests/ShellTestReset.h"
#include "menu/scene/MenuScene.h"

#include "hosting/HostingEntryPoints.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"

#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/TouchDispatcher.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

namespace Tinkra {
namespace {

using PipkinApp::Project::ProjectNavigator;
using State = PipkinApp::Project::ProjectNavigatorState;
using Scripts::Map::GameState;
namespace Menu = Scripts::GUI::MenuScene;

class MenuHosted : public pipkin_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        window->SetSize(1024, 640);
        PipkinApp::Hosting::ResetForTesting();
        engine::Physics::ResetForTesting();
        engine::Physics2D::ResetForTesting();
        engine::Input::ResetForTesting();
        VumoNavigation::SceneNavigator::ResetForTesting();
        VumoTouch::TouchDispatcher::ResetForTesting();
        engine::Input::Install();
        RegisterInventionsScenes();
        Menu::RegisterMenuScene(); // the real menu in place of the flow's stand-in
        PipkinApp::AppStartup::Register({});
        engine::Engine::Startup(PipkinBundle::Menu::Scene::kMenuScene);
        Frames(2);
    }
    void TearDown() override {
        RenderTest::TearDown();
        pipkin_test::ResetShellForTesting();
    }
    bool WaitFor(State state) {
        return FramesUntil(
            [&] {
                auto n = ProjectNavigator::ExistingInstance();
                return n && n->State() == state && n->IsReady();
            },
            60.0);
    }
    template <class T>
    T* Current() {
        auto found = engine::Object::FindObjectOfType<T>();
        return found && found->gameObject()->activeInHierarchy() ? found.get() : nullptr;
    }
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

TEST_F(MenuHosted, TheNewLevelTileOpensALevelBackReturnsToTheGridAndTheBackKeyLeavesTwiceInOneProcess) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        auto navigator = ProjectNavigator::ExistingInstance();
        ASSERT_TRUE(navigator);
        engine::Ref<PipkinApp::Content::ContentInfo> tinkra;
        for (const auto& c : PipkinApp::Project::ProjectOptions::CurrentProjectOptions()->AllContentInfo())
            if (c && c->SubmoduleName() == "Tinkra") tinkra = c;
        ASSERT_TRUE(tinkra);
        ASSERT_TRUE(navigator->TryNavigateToContent(tinkra, false));
        ASSERT_TRUE(WaitFor(State::Content));
        ASSERT_TRUE(SettledOn<Scripts::MenuSceneController>());
        auto* grid = GridAtRest();
        ASSERT_TRUE(grid) << "the camera flies to the grid";
        ASSERT_TRUE(grid->currentPageObject->button) << "the new-level tile";
        Tap(grid->currentPageObject->button);
        ASSERT_TRUE(SettledOn<Scripts::MainSceneController>()) << "the tile fades into the main scene";
        EXPECT_TRUE(GameState::Instance().levelToLoad.empty()) << "a new level";

        auto* start = Scripts::LevelStart::Find();
        ASSERT_TRUE(start);
        ASSERT_TRUE(FramesUntil([&] { return start->CameraPanDone; }, 30.0));
        Frames(2);
        BackKey();
        ASSERT_TRUE(SettledOn<Scripts::MenuSceneController>());
        auto* menu = Current<Menu::MenuSceneMenu>();
        ASSERT_TRUE(menu);
        const auto cameraAt = engine::Camera::main()->transform()->position();
        EXPECT_LT(glm::length(cameraAt - menu->cameraLevelSelectTransform->position()), 0.01f)
            << "a return starts at the grid";
        ASSERT_TRUE(GridAtRest());

        const int left = ShellBridge::timesLeft;
        BackKey();
        BackKey();
        ASSERT_TRUE(WaitFor(State::Project));
        EXPECT_EQ(ShellBridge::timesLeft, left + 1) << "the back key leaves once";
        EXPECT_FALSE(engine::Application::quitRequested());
        EXPECT_EQ(GameState::Instance().currentMenuPage, 0) << "leaving forgets the page";
    }
}

} // namespace
} // namespace Tinkra
