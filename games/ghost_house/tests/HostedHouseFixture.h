// The tests that play the ghost house as the app hosts it share this: the app started on the home
// menu (the ghost house among its games), the shell's and the game's state reset around each
// case, and a wait for the project navigator to settle in a state.
#pragma once

#include "games/ghost_house/core/GameFlow.h"
#include "games/ghost_house/core/GameScenes.h"
#include "games/ghost_house/core/Messenger.h"
#include "games/ghost_house/core/RoomsHandler.h"
#include "games/ghost_house/kit/VirtualTouch.h"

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
#include "menu/scene/MenuScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"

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
};

} // namespace Wispen::testing
