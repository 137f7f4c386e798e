// The restaurant hosted by the app as a child meets it: in from the home menu's tile through the
// loader to the door, a finger slides the view along the row, the back key walks left to the
// door and there goes home; a second visit comes in the same way and the home button, shown again
// at the door, goes home.
// Three visits leave one exit handler each. A way home the navigator refuses is logged and the
// restaurant shows again with touch on.
#include "games/sushi/scenes/tests/SushiHostedFixture.h"

#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/ShellBridge.h"
#include "games/sushi/stations/FadeQuad.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "games/kit/touch/DedozaZazad.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/SdlEvents.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

using SushiHosted = sushi_testing::SushiHostedFixture;

TEST_F(SushiHosted, TheTileEntersTheViewSlidesTheBackKeyWalksToTheDoorAndGoesHomeTwice) {
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit + 1));
        Enter();
        auto* manager = Manager();
        EXPECT_EQ(manager->type(), StationType::Door) << "the restaurant opens at the door";
        EXPECT_EQ(GameController::ExitHandlerCount(), 4)
            << "the game's, the music player's, the door's and the device filter object's, however many visits";
        SlideLeft();
        EXPECT_EQ(manager->type(), StationType::Fridge) << "slid on from the door, past its empty corner";
        const int left = ShellBridge::timesLeft;
        // Left along the row: the fridge, the counter, the door.
        for (StationType expected : {StationType::Serving, StationType::Door}) {
            BackKey(30);
            EXPECT_EQ(manager->type(), expected);
        }
        if (visit == 1) {
            // Back at the door the home button shows (it waits only while the child first stays).
            auto button = engine::GameObject::Find("HomeButton");
            ASSERT_TRUE(button) << "shown at the door";
            ASSERT_TRUE(ShellBridge::PressCornerButton(button)) << "the shell's corner button";
        } else {
            BackKey(30);
        }
        ASSERT_TRUE(WaitFor(State::Project)) << "home";
        EXPECT_EQ(ShellBridge::timesLeft, left + 1);
        EXPECT_FALSE(Game::Instance());
        EXPECT_EQ(GameController::ExitHandlerCount(), 0) << "the way out ran them and kept none";
    }
}

TEST_F(SushiHosted, AWayHomeTheNavigatorRefusesIsLoggedAndTheRestaurantShowsAgainWithTouchOn) {
    Enter();
    auto* manager = Manager();
    ASSERT_TRUE(manager->Select(StationType::Door, false));
    Frames(5);
    auto navigator = PipkinApp::Project::ProjectNavigator::ExistingInstance();
    navigator->SetState(State::NavigateToContent); // busy: it refuses
    const int refusals = GameController::refusals, left = ShellBridge::timesLeft;
    const int handlers = GameController::ExitHandlerCount();
    ASSERT_GT(handlers, 0);
    BackKey(30);
    ASSERT_TRUE(FramesUntil([&] { return GameController::refusals == refusals + 1; }, 5.0));
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "cannot take the player home"), 1);
    EXPECT_EQ(GameController::ExitHandlerCount(), handlers) << "a refused way home runs no exit handler";
    ASSERT_TRUE(FramesUntil([] { return !FadeQuad::Instance()->IsDrawing(); }, 5.0)) << "the restaurant shows again";
    EXPECT_FALSE(manager->IsExitingRestaurant());
    EXPECT_TRUE(GamesKit::Zuduze::DedozaZazad::Instance()->IsRunning()) << "touch is on";
    EXPECT_EQ(ShellBridge::timesLeft, left);
    // Once the navigator can, the back key at the door goes home.
    navigator->SetState(State::Content);
    BackKey(30);
    ASSERT_TRUE(WaitFor(State::Project));
    EXPECT_EQ(ShellBridge::timesLeft, left + 1);
}

// The exit handlers run once the navigator has taken the way home, never before it was asked:
// a handler that makes the navigator busy cannot turn the way home into a refusal.
TEST_F(SushiHosted, TheExitHandlersRunOnlyOnceTheNavigatorHasTakenTheWayHome) {
    Enter();
    auto* manager = Manager();
    ASSERT_TRUE(manager->Select(StationType::Door, false));
    Frames(5);
    auto navigator = PipkinApp::Project::ProjectNavigator::ExistingInstance();
    std::vector<State> seen;
    auto owner = engine::GameObject::Create("ExitHandlerOwner");
    ASSERT_TRUE(GameController::OnContentExit().Add(owner, "probe", [&] { seen.push_back(navigator->State()); }));
    const int refusals = GameController::refusals, left = ShellBridge::timesLeft;
    BackKey(30);
    ASSERT_TRUE(WaitFor(State::Project)) << "home";
    ASSERT_EQ(seen.size(), 1u) << "the handler ran once";
    EXPECT_EQ(seen[0], State::NavigateToProject) << "it ran after the navigator said yes";
    EXPECT_EQ(GameController::refusals, refusals);
    EXPECT_EQ(ShellBridge::timesLeft, left + 1);
    engine::Object::Destroy(owner);
}

// This machine draws in software, which is in the low group: the restaurant plays at half the
// window's pixels (stretched to it), without anti-aliasing, at 30 frames a second with the light
// 2-D solver; home gets the shell's settings back, visit after visit.
TEST_F(SushiHosted, TheRestaurantPlaysAtTheLowGroupsChoicesAndHomeGetsTheShellsSettingsBack) {
    engine::QualitySettings::SetAntiAliasing(2);
    engine::QualitySettings::SetVSyncCount(1);
    engine::Application::SetTargetFrameRate(60);
    engine::Time::SetFixedDeltaTime(0.02f);
    const engine::Physics2DSettings shell2D = engine::Physics2D::settings();
    const int w = engine::Screen::width(), h = engine::Screen::height();
    auto shotWidth = [] {
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        return shot ? shot->width() : 0;
    };
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit + 1));
        Enter();
        EXPECT_EQ(engine::Screen::width(), w / 2);
        EXPECT_EQ(engine::Screen::height(), h / 2);
        EXPECT_TRUE(engine::Screen::stretched());
        EXPECT_EQ(window->windowWidth(), w) << "the window keeps its size";
        EXPECT_EQ(shotWidth(), w / 2);
        EXPECT_EQ(engine::QualitySettings::antiAliasing(), 0);
        EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
        EXPECT_EQ(engine::Application::targetFrameRate(), 30);
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f / 30.0f);
        const auto in2D = engine::Physics2D::settings();
        EXPECT_EQ(in2D.positionIterations, 1);
        EXPECT_EQ(in2D.velocityIterations, 4);
        EXPECT_FLOAT_EQ(in2D.linearSleepTolerance, 0.1f);
        EXPECT_FLOAT_EQ(in2D.angularSleepTolerance, 4.0f);
        EXPECT_FLOAT_EQ(in2D.timeToSleep, 0.2f);

        // The first visits show the door's tutorial: the home button comes after a while there.
        ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find("HomeButton") != nullptr; }, 15.0))
            << "the home button shows at the door";
        auto button = engine::GameObject::Find("HomeButton");
        ASSERT_TRUE(ShellBridge::PressCornerButton(button)) << "the shell's corner button";
        ASSERT_TRUE(WaitFor(State::Project)) << "home";
        EXPECT_EQ(engine::Screen::width(), w);
        EXPECT_EQ(engine::Screen::height(), h);
        EXPECT_FALSE(engine::Screen::stretched());
        EXPECT_EQ(shotWidth(), w);
        EXPECT_EQ(engine::QualitySettings::antiAliasing(), 2);
        EXPECT_EQ(engine::QualitySettings::vSyncCount(), 1);
        EXPECT_EQ(engine::Application::targetFrameRate(), 60);
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
        const auto home2D = engine::Physics2D::settings();
        EXPECT_EQ(home2D.positionIterations, shell2D.positionIterations);
        EXPECT_EQ(home2D.velocityIterations, shell2D.velocityIterations);
        EXPECT_FLOAT_EQ(home2D.linearSleepTolerance, shell2D.linearSleepTolerance);
        EXPECT_FLOAT_EQ(home2D.angularSleepTolerance, shell2D.angularSleepTolerance);
        EXPECT_FLOAT_EQ(home2D.timeToSleep, shell2D.timeToSleep);
    }
}

} // namespace
} // namespace Maroki
