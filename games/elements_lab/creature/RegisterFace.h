// Registers the creature's face, its face templates' marker and its voice by name, and the face
// and voice template builders.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

GAMES_ELEMENTS_LAB_API void RegisterFace();

} // namespace Zintra
