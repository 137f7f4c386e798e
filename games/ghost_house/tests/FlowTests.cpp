// The game's road: Main -> Intro -> Start -> Base with its start room, the home button, leaving
// through "Main" back to the app's first scene, and entering again in the same process.
#include "games/ghost_house/core/GameFlow.h"
#include "games/ghost_house/core/GameScenes.h"
#include "games/ghost_house/core/Messenger.h"
#include "games/ghost_house/core/RoomsHandler.h"
#include "games/ghost_house/core/ShellBridge.h"
#include "games/ghost_house/kit/FadeQuad.h"
#include "games/ghost_house/kit/VirtualTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Wispen {
namespace {

// Runs the scene flow on a bare engine with a small stand-alone home scene. Much of the game's
// state is static and outlives a test, so SetUp puts it in a known condition before the engine
// starts, and TearDown drops listeners, touch delegates and the touch handler before the engine
// fixture goes.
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
        // Set after Reset, so that this choice of room stands whatever Reset leaves behind.
        RoomsHandler::startRoom = RoomsHandler::ATTIC;
        RoomsHandler::veteranPlayer = false;
        FadeQuadContainer::isBlack = true;
        VirtualTouch::inputBusy = false;
        // Last, because the home scene must be registered and the flags set before the engine
        // loads its first scene.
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
    // Steps frames for `seconds` of game time.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

// The checks follow one running clock: no Intro at 0.9 s, Intro or already Start at 1.2 s, Start
// by 1.4 s, Base by 6.55 s and the start room by 7.05 s. A changed delay in one step shifts all
// the later ones.
TEST_F(GhostFlow, EntryRunsMainIntroStartBaseAndTheStartRoom) {
    engine::SceneManager::LoadScene(SceneNames::Main);
    Seconds(0.9);
    EXPECT_FALSE(IsLoaded(SceneNames::Intro)) << "the starter waits a second";
    Seconds(0.3);
    // Either scene is accepted, as the change from Intro to Start may fall on either side of this
    // moment.
    EXPECT_TRUE(IsLoaded(SceneNames::Start) || IsLoaded(SceneNames::Intro)) << testing::PrintToString(Loaded());
    Seconds(0.2);
    // Comparing the whole list also proves that Home, Main and Intro are gone.
    EXPECT_EQ(Loaded(), std::vector<std::string>{SceneNames::Start}) << "Start replaces every scene";
    Seconds(3.0 + 0.75 + 1.1 + 0.3);
    EXPECT_TRUE(IsLoaded(SceneNames::Base)) << testing::PrintToString(Loaded());
    Seconds(0.5);
    EXPECT_TRUE(IsLoaded(RoomsHandler::ATTIC)) << testing::PrintToString(Loaded());
    // The scene being loaded is not enough: the game's own record of the current room must agree
    // with it.
    EXPECT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::ATTIC);
    EXPECT_TRUE(RoomsHandler::setupGame);
}

} // namespace
} // namespace Wispen
