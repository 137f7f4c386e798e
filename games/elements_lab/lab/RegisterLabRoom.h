// The lab floor's room parts: the tool buttons, the first-start introduction, the erase-request
// check, the interface marker, the background drag, the shelf that moves aside, the gravity fix, the
// small scene components (looping motion, texture frames, follow, scaled particles, shadow hulls)
// and the device filters, registered under the game's type names.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

GAMES_ELEMENTS_LAB_API void RegisterLabRoom();

} // namespace Zintra
