// The editor's game-wide state: its first values, and the game's reset putting them back.
#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/Statics.h"

#include <gtest/gtest.h>

#include <string>

namespace Dolbo {
namespace {

TEST(DolboGame, EnumerationNumbersAndNames) {
    struct Case {
        int value;
        int expected;
        std::string name;
        std::string expectedName;
    };
    const Case cases[] = {
        {int(GameState::EditCharacter), 0, ToString(GameState::EditCharacter), "EditCharacter"},
        {int(GameState::ZoomedInHead), 1, ToString(GameState::ZoomedInHead), "ZoomedInHead"},
        {int(GameState::ZoomedInLegs), 3, ToString(GameState::ZoomedInLegs), "ZoomedInLegs"},
        {int(GameState::ZoomedInRightArm), 5, ToString(GameState::ZoomedInRightArm), "ZoomedInRightArm"},
        {int(MenuState::Paint), 0, ToString(MenuState::Paint), "Paint"},
        {int(MenuState::Faceparts), 2, ToString(MenuState::Faceparts), "Faceparts"},
        {int(MenuState::Stamps), 3, ToString(MenuState::Stamps), "Stamps"},
        {int(MenuState::None), 5, ToString(MenuState::None), "None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedName);
        EXPECT_EQ(c.value, c.expected);
        EXPECT_EQ(c.name, c.expectedName);
    }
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
