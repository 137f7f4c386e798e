// The feeding, "_Feeding": after every treatment the healed animal eats, falls asleep, and the
// clouds take the child back to the waiting room.
#pragma once

#include "games/animal_doctor/Export.h"

namespace Pawlo::FeedingScene {

GAMES_ANIMAL_DOCTOR_API void BuildFeeding();

} // namespace Pawlo::FeedingScene
