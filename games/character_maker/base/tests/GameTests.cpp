// The editor's game-wide state: its first values, and the game's reset putting them back.
#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/Statics.h"

#include <gtest/gtest.h>

#include <string>

namespace Dolbo {
namespace {

TEST(DolboGame, EnumerationNumbersAndNames) {
    // Every value in order: its number is its place, its name as the tests print it.
    const char* views[] = {"EditCharacter", "ZoomedInHead",    "ZoomedInBody",
                           "ZoomedInLegs",  "ZoomedInLeftArm", "ZoomedInRightArm"};
    const char* menus[] = {"Paint", "Headparts", "Faceparts", "Stamps", "Accessories", "None"};
    static_assert(std::size(views) == kGameStateCount && std::size(menus) == kMenuStateCount);
    for (int i = 0; i < kGameStateCount; ++i) EXPECT_STREQ(ToString(static_cast<GameState>(i)), views[i]);
    for (int i = 0; i < kMenuStateCount; ++i) EXPECT_STREQ(ToString(static_cast<MenuState>(i)), menus[i]);
    EXPECT_EQ(int(GameState::ZoomedInLegs), 3);
    EXPECT_EQ(int(MenuState::None), 5);
}

TEST(DolboGame, TheGamesResetPutsTheEditorStateBack) {
    EXPECT_EQ(Game::gameState, GameState::EditCharacter);
    EXPECT_EQ(Game::menuState, MenuState::Paint);
    EXPECT_EQ(Game::editedBodyPart, "");

    Game::gameState = GameState::ZoomedInLeftArm;
    Game::menuState = MenuState::Stamps;
    Game::editedBodyPart = "ArmL";
    ResetStatics();
    EXPECT_EQ(Game::gameState, GameState::EditCharacter);
    EXPECT_EQ(Game::menuState, MenuState::Paint);
    EXPECT_EQ(Game::editedBodyPart, "");
}

} // namespace
} // namespace Dolbo
