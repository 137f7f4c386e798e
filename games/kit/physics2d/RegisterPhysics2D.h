// The 2-D physics component layer's types by name, and its order within a fixed step: the world
// steps before the bodies copy their poses, so that a pose is the step's own.
#pragma once

#include "games/kit/physics2d/Export.h"

namespace GamesKit {

GAMES_KIT_PHYSICS2D_API void RegisterPhysics2D();

} // namespace GamesKit
