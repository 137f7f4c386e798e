// Registers the toolkit's own asset and component types by their full names ("Maroki.AnimationCurveHub",
// ...), so that content files and scenes can name them. The game's front door calls it once.
#pragma once

#include "games/sushi/Export.h"

namespace Maroki {

GAMES_SUSHI_API void RegisterKit();

} // namespace Maroki
