// The frog's and the iguana's treatment types, registered by their names (for scene data and the
// developer's reports), once.
#pragma once

#include "games/animal_doctor/Export.h"

namespace Pawlo {

GAMES_ANIMAL_DOCTOR_API void RegisterFrogAndIguana();

} // namespace Pawlo
