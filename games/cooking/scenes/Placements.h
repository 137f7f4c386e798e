// The scenes' placements: one function each, defined in its owner's scenes/Place<Name>.cpp.
#pragma once

#include "games/cooking/Export.h"

namespace Brasko {

// "Tools/FryingPan": the pan on the stove with its butter, bubbles, warm glow and sizzle loops.
inline constexpr const char* kFryingPanScene = "Tools/FryingPan";
GAMES_COOKING_API void PlaceFryingPanScene();
// "Tools/Boiler": the pot of water on the stove, its currents, bubbles and boiling loop.
inline constexpr const char* kBoilerScene = "Tools/Boiler";
GAMES_COOKING_API void PlaceBoilerScene();
// The pan's and the pot's types by name, and their effects in the kitchen's particle hub.
GAMES_COOKING_API void RegisterPanAndBoilerTypes();

} // namespace Brasko
