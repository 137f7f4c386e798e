// The food model's types found by name: the food blueprint and the taste table.
#pragma once

#include "games/cooking/Export.h"

namespace Brasko {

GAMES_COOKING_API void RegisterFoodModel();

} // namespace Brasko
