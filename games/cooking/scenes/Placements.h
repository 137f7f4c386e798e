// The placements of the kitchen's parts: one function per part, each defined in its owner's own
// Place<Name>.cpp, called where the scenes are built.
#pragma once

#include "games/cooking/Export.h"

namespace Brasko {

// The deep fryer's tool scene "Tools/DeepFryer" (built and registered by these).
GAMES_COOKING_API void BuildDeepFryerScene();
// The oven's tool scene "Tools/Oven" with its egg clock.
GAMES_COOKING_API void BuildOvenScene();
// The juicer's tool scene "Tools/Juicer" with its glass.
GAMES_COOKING_API void BuildJuicerScene();

} // namespace Brasko
