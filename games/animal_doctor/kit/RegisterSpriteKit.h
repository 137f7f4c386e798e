// What the sprite kit puts into the program: the day-and-night sprite shader and the atlas frame
// list's type name for content files. Idempotent.
#pragma once

#include "games/animal_doctor/Export.h"

namespace Pawlo {

GAMES_ANIMAL_DOCTOR_API void RegisterSpriteKit();

} // namespace Pawlo
