// The paths floor's type registrations.
#pragma once

#include "games/sushi/Export.h"

namespace Maroki {
GAMES_SUSHI_API void RegisterPaths();
}
