// Registers the cooking tools' component types under their scene names.
#pragma once

#include "games/cooking/Export.h"

namespace Brasko {

GAMES_COOKING_API void RegisterStations();

} // namespace Brasko
