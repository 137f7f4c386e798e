// Registration of the catalogue's asset types, by the type names their content files give.
#pragma once

#include "games/plant_lab/Export.h"

namespace Gruvio {

GAMES_PLANT_LAB_API void RegisterCatalogue();

} // namespace Gruvio
