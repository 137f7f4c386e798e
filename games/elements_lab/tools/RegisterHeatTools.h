// The burner's, the freezer's and the spinner's components, registered with the engine's types.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

GAMES_ELEMENTS_LAB_API void RegisterHeatTools();

} // namespace Zintra
