// What the breeding Parts place in the lab scene: the default curve set of every plant character
// ("DefaultCharacterAnimationCurves.asset" in the game's scope) on the scene's curve manager, its
// durations cached. Without the asset (logged) the manager keeps no default set and plants move
// on their own overrides alone.
#pragma once

#include "games/plant_lab/Export.h"

namespace engine {
class GameObject;
}

namespace Gruvio {

inline constexpr const char* kDefaultCharacterCurvesPath = "DefaultCharacterAnimationCurves.asset";

// managers holds the scene's AnimationCurveManager (nothing happens without one).
GAMES_PLANT_LAB_API void PlaceBreedParts(engine::GameObject& managers);

} // namespace Gruvio
