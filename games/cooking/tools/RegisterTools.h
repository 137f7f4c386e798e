// Registers the kitchen's tool types (the knife, the cutting board, the slice splash).
#pragma once

#include "games/cooking/Export.h"

namespace Brasko {

GAMES_COOKING_API void RegisterTools();

} // namespace Brasko
