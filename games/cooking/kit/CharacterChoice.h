// What the kitchen carries from one scene to the next: the character chosen in character select
// (built by the kitchen's eater), whether it greets once, and the flag the kitchen's back button
// sets on its way to character select. They live one visit: the way home puts them back.
#pragma once

#include "games/cooking/Export.h"

namespace Brasko {

enum class Character { GIRL = 0, BOY = 1, MONSTER = 2 };

GAMES_COOKING_API const char* CharacterName(Character character);

struct GAMES_COOKING_API CharacterChoice {
    // Written when the loading scene is requested, read as the kitchen builds its eater.
    static inline Character CharacterToLoad = Character::GIRL;
    // Set when a plate is chosen; the eater reads and clears it (it greets once).
    static inline bool DoGreetingAnimation = false;
    // Cleared as character select starts, set by the kitchen's back button; nothing depends on it.
    static inline bool GoDirectlyToChracterScene = false;
};

} // namespace Brasko
