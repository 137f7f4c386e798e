// EngineAnalyticsOff: the start-up step that switches the engine's own usage reporting off before
// the app's first scene, for every game whose start-up asks for it. Each such game's front door
// registers it under the game's name; however many games do, the engine gets one entry point, which
// runs once a start: initialise-on-start-up off, device statistics off, user tracking limited,
// analytics and performance reporting off. Nothing about the child's device or play leaves it.
#pragma once

#include "games/kit/scene/Export.h"

#include <string>
#include <vector>

namespace GamesKit::EngineAnalyticsOff {

// Registers the step before the first scene loads, once; `game` is kept among those that asked.
GAMES_KIT_SCENE_API void Register(const std::string& game);
// The games whose front doors registered the step, in the order they did.
GAMES_KIT_SCENE_API const std::vector<std::string>& registeredBy();
// The switch-off itself (harmless to run again).
GAMES_KIT_SCENE_API void SwitchOff();

} // namespace GamesKit::EngineAnalyticsOff
