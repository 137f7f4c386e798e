// Registration of the kitchen toolkit's component types by name (for the scenes).
#pragma once

#include "games/cooking/Export.h"

namespace Brasko {

GAMES_COOKING_API void RegisterCookingKitTypes();

} // namespace Brasko
