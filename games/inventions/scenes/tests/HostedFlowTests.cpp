// The main scene as the hosted workshop opens it: its objects found by name, the back key refused
// until the opening pan has made a character active, back to the menu once it has, and the way out
// of the game from the menu leaving the shell's sound unpaused and none of the game's scenes behind.
#include "games/inventions/base/GameState.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/scenes/GridButtons.h"
#include "games/inventions/scenes/LevelStart.h"
#include "games/inventions/scenes/ShellBridge.h"
#include "games/inventions/scenes/tests/HostedWorkshopFixture.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace Tinkra {
namespace {

using Scripts::Map::GameState;
using testing::State;

class WorkshopHosted : public testing::HostedWorkshopFixture {};

TEST_F(WorkshopHosted, TheMainSceneHoldsBackUntilTheOpeningMadeACharacterActiveAndLeavingUnpausesTheSound) {
    Enter();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(engine::GameObject::Find(std::string(SceneNames::Menu) + "/GameController"));
    Shot("menu-scene");
    auto* grid = GridAtRest();
    ASSERT_TRUE(grid);
    auto tile = grid->currentPageObject->items.at(0)->GetComponent<Scripts::GUI::MenuScene::LevelButton>();
    ASSERT_TRUE(tile && !tile->gridFileInfo) << "the new-level tile comes first";
    tile->OnClick();
    ASSERT_TRUE(SettledOn<Scripts::MainSceneController>());
    for (const char* name : {"LevelStart", "ToolController", "TouchController", "ColorSettings", "ScreenShotCamera",
                             "WorldHolder", "BlockCharacter2"})
        EXPECT_TRUE(engine::GameObject::Find(std::string(SceneNames::Main) + "/" + name)) << name;
    auto* pool = Scripts::Utilities::ObjectPool::instance;
    ASSERT_TRUE(pool) << "the main scene's pool";
    for (const char* name : {"CraneBlock", "ShatteredBlock"}) EXPECT_GT(pool->ParkedCount(name), 0) << name;

    auto* start = Scripts::LevelStart::Find();
    ASSERT_TRUE(start && start->backButton);
    EXPECT_FALSE(start->backButton->activeSelf()) << "no back before the opening has made a character active";
    BackKey();
    EXPECT_TRUE(Current<Scripts::MainSceneController>()) << "the back key is refused during the pan";
    ASSERT_TRUE(FramesUntil([&] { return start->CameraPanDone; }, 30.0));
    EXPECT_TRUE(start->backButton->activeSelf());
    Frames(30);
    Shot("main-scene-ball");
    BackKey();
    ASSERT_TRUE(SettledOn<Scripts::MenuSceneController>());
    EXPECT_TRUE(GameState::Instance().didShowMenu) << "the grid reopens without the opening flight";
    ASSERT_TRUE(GridAtRest());
    Frames(40); // the menu's back button takes its half second

    // The menu may have paused the listener; leaving must not leave the shell silent.
    engine::AudioListener::SetPause(true);
    BackKey();
    ASSERT_TRUE(WaitFor(State::Project));
    EXPECT_FALSE(engine::AudioListener::pause());
    for (const auto& loaded : engine::SceneManager::GetLoadedScenes())
        EXPECT_EQ(loaded.path().find("Assets/Games/"), std::string::npos) << loaded.path();
}

} // namespace
} // namespace Tinkra
