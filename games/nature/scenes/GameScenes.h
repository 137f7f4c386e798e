// The nature sandbox's scenes, built in code and registered by path under the game's scene folder:
// the loader the shell opens and "Main", which the loader loads in the background.
#pragma once

#include "games/nature/Export.h"

#include <string>
#include <string_view>

namespace Feldra {

// The registered path of a scene of the game ("Main" -> ".../_Scenes_/Main.scene").
GAMES_NATURE_API std::string ScenePath(std::string_view name);
// Registers the loader and "Main" with the engine, and the loader's way out when "Main" is missing.
GAMES_NATURE_API void RegisterNatureScenes();

} // namespace Feldra
