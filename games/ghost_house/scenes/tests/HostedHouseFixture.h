// The tests that play the ghost house as the app hosts it share this: the app started on the home
// menu (the ghost house among its games), the shell's and the game's state reset around each
// case, a wait for the project navigator to settle in a state, and the way into the game from the
// shell and out again by its home button.
#pragma once

#include "games/ghost_house/base/Messenger.h"
#include "games/ghost_house/ghost/Food.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/ghost_house/scenes/GameFlow.h"
#include "games/ghost_house/scenes/GameScenes.h"
#include "games/ghost_house/scenes/ShellBridge.h"
#include "games/ghost_house/victims/Victim.h"

#include "app/startup/AppStartup.h"
#include "app/startup/tests/ShellTestReset.h"
#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocaleProvider.h"
#include "framework/core/Localization/LocalizationSettings.h"
#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/TouchDispatcher.h"
#include "framework/presentation/tests/RenderTestSupport.h"
#include "hosting/HostingEntryPoints.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"
#include "menu/scene/MenuScene.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <string>

namespace Wispen::testing {

class HostedHouseFixture : public pipkin_test::RenderTest {
protected:
    using State = PipkinApp::Project::ProjectNavigatorState;

    // The app on the home menu, on a screen of the size; the game, once entered, starts in the
    // northern hallway past its tutorial. `beforeStart` runs just before the app starts.
    void StartApp(int width, int height, const std::function<void()>& beforeStart = {}) {
        window->SetSize(width, height);
        PipkinApp::Hosting::ResetForTesting();
        engine::Physics::ResetForTesting();
        engine::Physics2D::ResetForTesting();
        engine::Input::ResetForTesting();
        VumoNavigation::SceneNavigator::ResetForTesting();
        VumoTouch::TouchDispatcher::ResetForTesting();
        if (beforeStart) beforeStart();
        RoomsHandler::Reset();
        RoomsHandler::sessionEnding = false;
        RoomsHandler::startRoom = RoomsHandler::HALLWAY_NORTH;
        MainSceneStarter::shouldOpenTheGame = true;
        engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, 3);
        RegisterGhostHouseScenes(); // again after an earlier test's reset of the registrations
        PipkinApp::AppStartup::Register({});
        engine::Engine::Startup(PipkinBundle::Menu::Scene::kMenuScene);
        Frames(2);
    }
    void TearDown() override {
        ui = nullptr;
        engine::Time::SetTimeScale(1.0f);
        RenderTest::TearDown();
        pipkin_test::ResetShellForTesting();
        Messenger::Cleanup();
        VirtualTouch::VTHandler = nullptr;
        VirtualTouch::inputBusy = false;
        RoomsHandler::sessionEnding = false;
        MainSceneStarter::shouldOpenTheGame = true;
    }
    bool WaitFor(State state) {
        return FramesUntil(
            [&] {
                auto n = PipkinApp::Project::ProjectNavigator::ExistingInstance();
                return n && n->State() == state && n->IsReady();
            },
            60.0);
    }
    // The ghost house among the project's games.
    engine::Ref<PipkinApp::Content::ContentInfo> Wispen() {
        for (const auto& c : PipkinApp::Project::ProjectOptions::CurrentProjectOptions()->AllContentInfo())
            if (c && c->SubmoduleName() == "Wispen") return c;
        return nullptr;
    }
    // Into the game from the shell, up to the moment the child can play.
    void EnterTheGame() {
        auto navigator = PipkinApp::Project::ProjectNavigator::ExistingInstance();
        ASSERT_TRUE(navigator);
        auto wispen = Wispen();
        ASSERT_TRUE(wispen);
        ASSERT_TRUE(navigator->TryNavigateToContent(wispen, false));
        ASSERT_TRUE(WaitFor(State::Content));
        ASSERT_TRUE(FramesUntil([] { return RoomsHandler::CurrentRoomName() == RoomsHandler::HALLWAY_NORTH; }, 60.0));
        ASSERT_TRUE(FramesUntil(
            [&] {
                ui = engine::Object::FindObjectOfType<WispenUIManager>();
                return ui && ui->buttonAlpha() == 1.0f && GhostContainer::instance;
            },
            30.0));
        ASSERT_TRUE(RoomsHandler::RHandler);
    }
    // The home button, and nothing of the game left behind.
    void GoHome() {
        const int left = ShellBridge::timesLeft;
        ui->OnHomeButtonClick();
        ASSERT_TRUE(FramesUntil([&] { return ShellBridge::timesLeft == left + 1; }, 30.0));
        ASSERT_TRUE(WaitFor(State::Project));
        EXPECT_FALSE(VirtualTouch::VTHandler);
        EXPECT_TRUE(engine::Object::FindObjectsOfType<VictimContainer>(true).empty());
        EXPECT_TRUE(engine::Object::FindObjectsOfType<FoodContainer>(true).empty());
        EXPECT_FALSE(GhostContainer::instance);
        for (const auto& loaded : engine::SceneManager::GetLoadedScenes())
            EXPECT_EQ(loaded.path().find("Assets/Games/"), std::string::npos) << loaded.path();
    }
    // The errors logged so far, each one a failure of its own.
    int Errors() const {
        int n = 0;
        for (const auto& l : logs)
            if (l.type == engine::LogType::Error || l.type == engine::LogType::Exception ||
                l.type == engine::LogType::Assert) {
                ++n;
                ADD_FAILURE() << "logged: " << l.message;
            }
        return n;
    }
    engine::Ref<WispenUIManager> ui;
};

} // namespace Wispen::testing
