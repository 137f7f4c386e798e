// The tools' front: registers the tool controller, the tools and the plain lens by their type
// names, so that the scenes can find them.
#pragma once

#include "games/nature/Export.h"

namespace Feldra::Runtime::Nature {

GAMES_NATURE_API void RegisterNatureTools();

} // namespace Feldra::Runtime::Nature
