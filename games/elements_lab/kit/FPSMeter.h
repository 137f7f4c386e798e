// FPSMeter: the lab's developer needle, the games' shared one (games/kit/scene/FPSMeter.h) as it
// is.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/scene/FPSMeter.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API FPSMeter : public GamesKit::FPSMeter {};

} // namespace Zintra
