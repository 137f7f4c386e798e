// What the lab gives a plant to move with: its free-play locomotion (drag, tap-to-walk, walking
// after the camera, jumps and flights), put on the current plant as the lab shows it.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Ref.h"

namespace Gruvio {

class CharacterPlant;

// Installs a lab locomotion on the plant (before or after its set-up); nothing for a null plant.
// A proxied one takes its touches from the lab's plants touch proxy instead of the touch system.
GAMES_PLANT_LAB_API void GiveLabLocomotion(const engine::Ref<CharacterPlant>& plant, bool proxied = false);

} // namespace Gruvio
