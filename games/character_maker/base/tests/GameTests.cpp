// The editor's game-wide state: its first values, and the game's reset putting them back.
#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/Statics.h"

#include "games/kit/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Dolbo {
namespace {

// Two parts are tested here: the plain statics of Game, and what adding a Game component does to
// running tweens. The first tests read and write the statics directly and call ResetStatics
// between the checks. The scene test steps frames by hand, so a tween is part way when the
// component arrives.
TEST(DolboGame, EnumerationNumbersAndNames) {
    // Every value in order: its number is its place, its name as the tests print it.
    const char* views[] = {"EditCharacter", "ZoomedInHead",    "ZoomedInBody",
                           "ZoomedInLegs",  "ZoomedInLeftArm", "ZoomedInRightArm"};
    const char* menus[] = {"Paint", "Headparts", "Faceparts", "Stamps", "Accessories", "None"};
    // Ties both name lists to the enum counts, so the loops below can neither read past an array
    // nor miss a value.
    static_assert(std::size(views) == kGameStateCount && std::size(menus) == kMenuStateCount);
    for (int i = 0; i < kGameStateCount; ++i) EXPECT_STREQ(ToString(static_cast<GameState>(i)), views[i]);
    for (int i = 0; i < kMenuStateCount; ++i) EXPECT_STREQ(ToString(static_cast<MenuState>(i)), menus[i]);
    EXPECT_EQ(int(GameState::ZoomedInLegs), 3);
    EXPECT_EQ(int(MenuState::None), 5);
}

TEST(DolboGame, TheGamesResetPutsTheEditorStateBack) {
    // These first checks need the statics untouched, so a test run earlier in the process must not
    // leave them changed.
    EXPECT_EQ(Game::gameState, GameState::EditCharacter);
    EXPECT_EQ(Game::menuState, MenuState::Paint);
    EXPECT_EQ(Game::editedBodyPart, "");

    // Each value differs from its first one, so a field the reset missed would show.
    Game::gameState = GameState::ZoomedInLeftArm;
    Game::menuState = MenuState::Stamps;
    Game::editedBodyPart = "ArmL";
    ResetStatics();
    EXPECT_EQ(Game::gameState, GameState::EditCharacter);
    EXPECT_EQ(Game::menuState, MenuState::Paint);
    EXPECT_EQ(Game::editedBodyPart, "");
}

using DolboGameScene = engine::testing::EngineFixture;

TEST_F(DolboGameScene, AScenesGameComponentStopsTheTweensOfTheSceneBefore) {
    auto thing = engine::GameObject::Create("Thing");
    GamesKit::Tweens::LocalMoveX(thing->transform(), 10.0f, 1.0f);
    Frames(6);
    ASSERT_EQ(GamesKit::Tweens::ActiveCount(), 1);
    const float stoppedAt = thing->transform()->localPosition().x;
    // A tween that had not moved yet would let the final position check pass without proving
    // anything.
    ASSERT_GT(stoppedAt, 0.0f);

    engine::GameObject::Create("Scene")->AddComponent<Game>();
    Frames(6);
    EXPECT_EQ(GamesKit::Tweens::ActiveCount(), 0);
    // Exact equality holds because no frame may move it again; finishing the tween would have put
    // it at 10.
    EXPECT_EQ(thing->transform()->localPosition().x, stoppedAt) << "killed where it was, without its end";
    EXPECT_FALSE(engine::GameObject::Find(GamesKit::Tweens::kObjectName));
}

} // namespace
} // namespace Dolbo
