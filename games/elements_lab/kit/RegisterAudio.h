// Registers the lab's sound player, its music across scenes and its room ambience by name.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

GAMES_ELEMENTS_LAB_API void RegisterAudio();

} // namespace Zintra
