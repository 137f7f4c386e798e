// FPSMeter: the plant lab's developer needle, the games' shared one (games/kit/scene/FPSMeter.h)
// as it is.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/kit/scene/FPSMeter.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API FPSMeter : public GamesKit::FPSMeter {};

} // namespace Gruvio
