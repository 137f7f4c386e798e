// The eater's types by name, and its particle entry points as the clips' events call them.
#pragma once

#include "games/cooking/Export.h"

namespace Brasko {

GAMES_COOKING_API void RegisterCharacter();

} // namespace Brasko
