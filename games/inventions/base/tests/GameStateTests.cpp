// The carried state: made on first use, kept until forgotten, and put back with the game's statics.
#include "games/inventions/base/GameState.h"
#include "games/inventions/base/Statics.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Tinkra::Scripts::Map::GameState;

// Adds nothing to the engine fixture; it only gives the test its suite name.
class GameStateTests : public engine::testing::EngineFixture {};

TEST_F(GameStateTests, LivesUntilForgottenOrTheGameIsLeft) {
    GameState::Instance().levelToLoad = "/data/1700000000-2024-2-3-9-5-7VERSION3.json";
    GameState::Instance().currentMenuPage = 2;
    GameState::Instance().didShowMenu = true;
    EXPECT_EQ(&GameState::Instance(), &GameState::Instance()) << "one state per process";
    EXPECT_EQ(GameState::Instance().currentMenuPage, 2);

    // The next Instance() builds a new object, so the fields must read as their starting values
    // and not as set above.
    GameState::DestroyGameState();
    EXPECT_TRUE(GameState::Instance().levelToLoad.empty());
    EXPECT_EQ(GameState::Instance().currentMenuPage, 0);
    EXPECT_FALSE(GameState::Instance().didShowMenu);

    // A value other than the starting one is set first, so the 0 read after ResetStatics shows
    // that the reset registered under kStaticsScope ran.
    GameState::Instance().currentMenuPage = 4;
    Tinkra::ResetStatics();
    EXPECT_EQ(GameState::Instance().currentMenuPage, 0) << "leaving the game forgets the state";
}

} // namespace
