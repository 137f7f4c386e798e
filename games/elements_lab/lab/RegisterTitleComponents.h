// The front door of the title's, the back button's, the chart's and the congratulations' components
// (lab/): their types by name and their shaders.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

// Idempotent.
GAMES_ELEMENTS_LAB_API void RegisterTitleComponents();

} // namespace Zintra
