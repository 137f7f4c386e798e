// The small state that travels between the workshop's menu and main scenes: the level chosen in
// the grid, the grid page last shown and whether the grid was shown in this visit. It lives for
// the process, is made on first use and is forgotten only when the game is left from the menu.
#pragma once

#include "games/inventions/Export.h"

#include <string>

namespace Tinkra::Scripts::Map {

class GAMES_INVENTIONS_API GameState {
public:
    // The one state object, made with the starting values when there is none.
    static GameState& Instance();
    // Forgets the state object: the next Instance() starts afresh (empty level, page 0, no menu).
    static void DestroyGameState();

    // The full path of the saved level file the main scene opens; empty starts a new level.
    std::string levelToLoad;
    int currentMenuPage = 0;
    bool didShowMenu = false;
};

} // namespace Tinkra::Scripts::Map
