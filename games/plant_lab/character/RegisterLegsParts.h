// The registration of the legs', body's, moss's and spring bones' companions: the empty leg set,
// the moss and its eyes, and the small scene components (rocking, a clip on a collision, the
// render queue), by name, each declared with why no lab scene places it yet.
#pragma once

#include "games/plant_lab/Export.h"

#include <string_view>

namespace Gruvio {

GAMES_PLANT_LAB_API void RegisterLegsParts(std::string_view game);

} // namespace Gruvio
