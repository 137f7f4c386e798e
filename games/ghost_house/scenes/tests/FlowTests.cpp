// The game's road: Main -> Intro -> Start -> Base with its start room, the home button, leaving
// through "Main" back to the app's first scene, and entering again in the same process.
#include "games/ghost_house/base/Messenger.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/FadeQuad.h"
#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/ghost_house/scenes/GameFlow.h"
#include "games/ghost_house/scenes/GameScenes.h"
#include "games/ghost_house/scenes/ShellBridge.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Wispen {
namespace {

class GhostFlow : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        Messenger::Cleanup();
        RegisterGhostHouseScenes();
        engine::SceneManager::RegisterScene("Assets/Tests/Home.scene",
                                            [](engine::Scene) { engine::GameObject::Create("Home"); });
        MainSceneStarter::shouldOpenTheGame = true;
        RoomsHandler::Reset();
        RoomsHandler::startRoom = RoomsHandler::ATTIC;
        RoomsHandler::veteranPlayer = false;
        FadeQuadContainer::isBlack = true;
        VirtualTouch::inputBusy = false;
        engine::Engine::Startup("Assets/Tests/Home.scene");
    }
    void TearDown() override {
        Messenger::Cleanup();
        VirtualTouch::ClearDelegates();
        VirtualTouch::VTHandler = nullptr;
        engine::Input::ResetForTesting();
        EngineFixture::TearDown();
    }
    std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (auto& s : engine::SceneManager::GetLoadedScenes()) names.push_back(s.name());
        return names;
    }
    bool IsLoaded(const std::string& name) {
        for (auto& n : Loaded())
            if (n == name) return true;
        return false;
    }

public:
    // Steps frames for `seconds` of game time.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

// The title's opening until it starts the game by itself: a frame for the loader, 0.15 s, the intro
// ghost's entrance (2 s), 0.85 s and 0.5 s.
constexpr double kOpening = 0.02 + 0.15 + 2.0 + 0.85 + 0.5;

TEST_F(GhostFlow, EntryRunsMainIntroStartBaseAndTheStartRoom) {
    engine::SceneManager::LoadScene(SceneNames::Main);
    Seconds(0.9);
    EXPECT_FALSE(IsLoaded(SceneNames::Intro)) << "the starter waits a second";
    Seconds(0.3);
    EXPECT_TRUE(IsLoaded(SceneNames::Start) || IsLoaded(SceneNames::Intro)) << ::testing::PrintToString(Loaded());
    Seconds(0.2);
    EXPECT_EQ(Loaded(), std::vector<std::string>{SceneNames::Start}) << "Start replaces every scene";
    Seconds(kOpening + 0.75 + 1.1 + 0.3);
    EXPECT_TRUE(IsLoaded(SceneNames::Base)) << ::testing::PrintToString(Loaded());
    Seconds(0.5);
    EXPECT_TRUE(IsLoaded(RoomsHandler::ATTIC)) << ::testing::PrintToString(Loaded());
    EXPECT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::ATTIC);
    EXPECT_TRUE(RoomsHandler::setupGame);
}

// The game as far as its first room, returning the Base scene's UI manager.
WispenUIManager* EnterToFirstRoom(GhostFlow& t) {
    engine::SceneManager::LoadScene(SceneNames::Main);
    t.Seconds(1.2 + kOpening + 0.75 + 1.1 + 0.6);
    auto ui = engine::GameObject::Find("WispenUI");
    return ui ? ui->GetComponent<WispenUIManager>().get() : nullptr;
}

TEST_F(GhostFlow, HomeButtonShowsLateLeavingFadesCleansUpAndEnteringAgainWorks) {
    WispenUIManager* ui = EnterToFirstRoom(*this);
    ASSERT_NE(ui, nullptr);
    // "ShowUIButton" came with the ghost's start, a moment ago: 1.5 s wait, then 1 s of fade.
    EXPECT_EQ(ui->buttonAlpha(), 0.0f);
    Seconds(1.5);
    EXPECT_GT(ui->buttonAlpha(), 0.0f);
    EXPECT_LT(ui->buttonAlpha(), 1.0f);
    Seconds(1.2);
    EXPECT_EQ(ui->buttonAlpha(), 1.0f);

    ASSERT_NE(VirtualTouch::VTHandler, nullptr);
    ui->OnHomeButtonClick();
    Frames(1);
    EXPECT_EQ(ui->faderAlpha(), 0.0f) << "the first frame of the fade shows the fader clear";
    Seconds(0.5);
    EXPECT_NEAR(ui->faderAlpha(), 0.5f, 0.05f);
    Seconds(0.55);
    EXPECT_TRUE(IsLoaded(SceneNames::Main)) << ::testing::PrintToString(Loaded());
    EXPECT_FALSE(IsLoaded(SceneNames::Base));
    const int left = ShellBridge::timesLeft;
    Seconds(1.2);
    EXPECT_EQ(ShellBridge::timesLeft, left + 1);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Home"});
    EXPECT_EQ(VirtualTouch::VTHandler, nullptr);
    EXPECT_FALSE(RoomsHandler::setupGame);
    EXPECT_FALSE(Messenger::HasEntry("ShowUIButton"));
    EXPECT_TRUE(MainSceneStarter::shouldOpenTheGame);

    // Again, in the same process.
    ui = EnterToFirstRoom(*this);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::ATTIC);
    EXPECT_NE(VirtualTouch::VTHandler, nullptr);
}

TEST_F(GhostFlow, StartRoomFollowsTheStartCount) {
    struct Case {
        int count;
        std::string room;
        int written;
        bool veteran;
    } cases[] = {{0, "Attic", 0, false},
                 {1, "Attic", 1, false},
                 {2, "Attic", 2, false},
                 {3, "HallwayNorth", 4, false},
                 {4, "HallwayNorth", 5, true}};
    for (auto& c : cases) {
        RoomsHandler::startRoom = RoomsHandler::ATTIC;
        RoomsHandler::veteranPlayer = false;
        RoomsHandler::finishedTutorial = false;
        engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, c.count);
        RoomsHandler::ChooseStartRoom();
        EXPECT_EQ(RoomsHandler::startRoom, c.room) << c.count;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL), c.written) << c.count;
        EXPECT_EQ(RoomsHandler::veteranPlayer, c.veteran) << c.count;
        EXPECT_EQ(RoomsHandler::finishedTutorial, c.count >= 3) << c.count;
    }
}

// The front door registers the games' shared switch-off of the engine's analytics as its start-up
// step, and the intro's switch-off runs that same step.
TEST_F(GhostFlow, TheFrontDoorRegistersTheEngineAnalyticsSwitchOffThatTheIntroRuns) {
    const auto& games = GamesKit::EngineAnalyticsOff::registeredBy();
    EXPECT_NE(std::find(games.begin(), games.end(), "ghost house"), games.end());
    engine::Application::ResetForTesting();
    Intro::DisableEngineAnalytics();
    const auto& a = engine::Application::analytics();
    EXPECT_FALSE(a.initializeOnStartup || a.deviceStatistics || a.enabled || a.performanceReporting);
    EXPECT_TRUE(a.limitUserTracking);
}

} // namespace
} // namespace Wispen
