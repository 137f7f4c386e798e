// The ground animals' behaviour types by name (the animal templates name them: "Terrestrial",
// "Wolf", "Beaver").
#pragma once

#include "games/nature/Export.h"

namespace Feldra::Runtime::Nature {

GAMES_NATURE_API void RegisterGroundBehaviours();

} // namespace Feldra::Runtime::Nature
