// Registration of the scene toolkit's component types by name: fades, cameras, anchors, music
// and sound banks.
#pragma once

#include "games/cooking/Export.h"

namespace Brasko {

GAMES_COOKING_API void RegisterSceneKitTypes();

} // namespace Brasko
