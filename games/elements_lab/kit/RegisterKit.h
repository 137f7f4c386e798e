// The lab toolkit's types found by name: the touch dispatcher, collider buttons, the lab camera,
// shadow depths and effect groups.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

GAMES_ELEMENTS_LAB_API void RegisterKit();

} // namespace Zintra
