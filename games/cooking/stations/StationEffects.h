// The particle hub's effects of the pan and the pot, and the particle systems their scenes place:
// the fizz of the fat, the steam, the food's trail, the bubbles on the pot's bottom and surface,
// the splash of a landing food, the bubbles around a resting food, the overfill splash of a food
// hitting the pot wall and the ripple of a finger on the water. Soft round discs in warm whites.
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

namespace Brasko {

class ParticleHub;

// Puts the pan's and the pot's effect templates in the hub's empty fields (the hub keeps them).
GAMES_COOKING_API void AddPanAndBoilerEffects(ParticleHub& hub);
// The deep fryer's: the pale bubbles that fizz up around a food in hot oil (DeepFryerBubbels) and
// the golden drops that fall from it for a moment after it leaves the oil (DeepFryerDripping), one
// particle a firing; the fryer fires them through the hub.
GAMES_COOKING_API void AddDeepFryerEffects(ParticleHub& hub);

// A looping particle system of soft discs on `go`: `rate` a second, living `life` seconds,
// `size` across, rising at `speed` from a circle of `radius`, drawn in `colour`.
GAMES_COOKING_API engine::Ref<engine::ParticleSystem> AddStationBubbles(engine::GameObject& go, float rate, float life,
                                                                        float size, float speed, float radius,
                                                                        engine::Color colour);

// One of the pot's bubble groups on `go`: the system the bubbles pool holds copies of (and a pot
// opened without the pool makes for itself).
GAMES_COOKING_API engine::Ref<engine::ParticleSystem> AddBoilerBubbleGroup(engine::GameObject& go);

} // namespace Brasko
