// The workshop hosted by the app: entered from the home menu as its tile asks, the intro moving on
// to the menu scene by itself, a new level opened in the main scene where back comes in only once
// the opening has made a character active, back to the menu with the page kept, and out to the
// shell by the back key (once, never quitting the app, the listener unpaused), twice in one process.
#include "games/inventions/base/GameState.h"
#include "games/inventions/scenes/BackButton.h"
#include "games/inventions/scenes/GameController.h"
#include "games/inventions/scenes/GameScenes.h"
#include "games/inventions/scenes/GridButtons.h"
#include "games/inventions/scenes/GridManager.h"
#include "games/inventions/scenes/GridPage.h"
#include "games/inventions/scenes/LevelStart.h"
#include "games/inventions/scenes/MenuScene.h"
#include "games/inventions/scenes/SceneControllers.h"
#include "games/inventions/scenes/ShellBridge.h"

#include "app/startup/AppStartup.h"
#include "app/startup/tests/ShellTestReset.h"
#include "menu/scene/MenuScene.h"

#include "hosting/HostingEntryPoints.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"

#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/TouchDispatcher.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

namespace Tinkra {
namespace {

using PipkinApp::Project::ProjectNavigator;
using NavigatorState = PipkinApp::Project::ProjectNavigatorState;
using Scripts::Map::GameState;

class WorkshopHosted : public pipkin_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        window->SetSize(640, 360);
        PipkinApp::Hosting::ResetForTesting();
        engine::Physics::ResetForTesting();
        engine::Physics2D::ResetForTesting();
        engine::Input::ResetForTesting();
        VumoNavigation::SceneNavigator::ResetForTesting();
        VumoTouch::TouchDispatcher::ResetForTesting();
        engine::Input::Install();
        // Again after an earlier test's reset of the registrations.
        RegisterInventionsScenes();
        Scripts::GUI::MenuScene::RegisterMenuScene();
        PipkinApp::AppStartup::Register({});
        engine::Engine::Startup(PipkinBundle::Menu::Scene::kMenuScene);
        Frames(2);
    }
    void TearDown() override {
        RenderTest::TearDown();
        pipkin_test::ResetShellForTesting();
    }
    bool WaitFor(NavigatorState state) {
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
    void Enter() {
        auto navigator = ProjectNavigator::ExistingInstance();
        ASSERT_TRUE(navigator);
        engine::Ref<PipkinApp::Content::ContentInfo> tinkra;
        for (const auto& c : PipkinApp::Project::ProjectOptions::CurrentProjectOptions()->AllContentInfo())
            if (c && c->SubmoduleName() == "Tinkra") tinkra = c;
        ASSERT_TRUE(tinkra);
        ASSERT_TRUE(navigator->TryNavigateToContent(tinkra, false));
        ASSERT_TRUE(WaitFor(NavigatorState::Content));
        ASSERT_TRUE(SettledOn<Scripts::MenuSceneController>()) << "the intro moves on to the menu by itself";
        Frames(90);
        Shot("menu-scene");
    }
    void BackKey() {
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE));
        Frames(1);
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE));
        Frames(1);
    }
    // From the menu's new-level tile into a new level and, once the opening is done, back to the menu.
    void PlayANewLevelAndComeBack() {
        namespace Grid = Scripts::GUI::MenuScene::Grid;
        Grid::GridManager* grid = nullptr;
        ASSERT_TRUE(FramesUntil(
            [&] {
                grid = Current<Grid::GridManager>();
                return grid && grid->currentPageObject && !grid->isScrolling;
            },
            30.0));
        auto tile = grid->currentPageObject->items.at(0)->GetComponent<Scripts::GUI::MenuScene::LevelButton>();
        ASSERT_TRUE(tile);
        ASSERT_FALSE(tile->gridFileInfo) << "the new-level tile comes first";
        tile->OnClick();
        ASSERT_TRUE(SettledOn<Scripts::MainSceneController>());
        for (const char* name :
             {"LevelStart", "ToolController", "TouchController", "ColorSettings", "ScreenShotCamera", "WorldHolder"}) {
            auto go = engine::GameObject::Find(std::string(SceneNames::Main) + "/" + name);
            EXPECT_TRUE(go) << name;
        }
        auto* start = Scripts::LevelStart::Find();
        ASSERT_TRUE(start);
        auto* back = start->backButton;
        ASSERT_TRUE(back);
        EXPECT_FALSE(back->activeSelf()) << "no back before the opening has made a character active";
        BackKey();
        EXPECT_TRUE(Current<Scripts::MainSceneController>()) << "the back key is refused during the pan";
        Frames(20);
        Shot("main-scene-panning");
        ASSERT_TRUE(FramesUntil([&] { return start->CameraPanDone; }, 30.0));
        EXPECT_TRUE(back->activeSelf());
        Frames(30);
        Shot("main-scene-ball");
        BackKey();
        ASSERT_TRUE(SettledOn<Scripts::MenuSceneController>());
    }
};

TEST_F(WorkshopHosted, TheTileEntersTheMenuANewLevelAndBackAndTheBackKeyLeavesOnceTwiceInOneProcess) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Enter();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(engine::GameObject::Find(std::string(SceneNames::Menu) + "/GameController"));
        EXPECT_EQ(GameState::Instance().currentMenuPage, 0) << "each visit starts on the first page";
        PlayANewLevelAndComeBack();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(GameState::Instance().didShowMenu) << "the grid reopens without the opening flight";
        // The grid slides back in; the menu's back button takes its half second.
        namespace Grid = Scripts::GUI::MenuScene::Grid;
        ASSERT_TRUE(FramesUntil(
            [&] {
                auto* grid = Current<Grid::GridManager>();
                return grid && grid->currentPageObject && !grid->isScrolling;
            },
            30.0));
        Frames(40);

        // The menu may have paused the listener; leaving must not leave the shell silent.
        engine::AudioListener::SetPause(true);
        const int left = ShellBridge::timesLeft;
        BackKey();
        BackKey();
        const bool home = WaitFor(NavigatorState::Project);
        ASSERT_TRUE(home) << "left " << ShellBridge::timesLeft - left << " state "
                          << static_cast<int>(ProjectNavigator::ExistingInstance()->State());
        EXPECT_EQ(ShellBridge::timesLeft, left + 1) << "the back key leaves once";
        EXPECT_FALSE(engine::Application::quitRequested()) << "the back key never quits the app";
        EXPECT_FALSE(engine::AudioListener::pause());
        EXPECT_EQ(GameState::Instance().currentMenuPage, 0) << "leaving forgets the carried state";
        for (const auto& loaded : engine::SceneManager::GetLoadedScenes())
            EXPECT_EQ(loaded.path().find("Assets/Games/"), std::string::npos) << loaded.path();
    }
}

} // namespace
} // namespace Tinkra
