// The interface's front: registers the GUI controller, the alignment and elements, the buttons,
// bars and views, the logo and play button by their type names, so that the scenes can find them.
#pragma once

#include "games/nature/Export.h"

namespace Feldra::Runtime::Gui {

GAMES_NATURE_API void RegisterGuiTypes();

} // namespace Feldra::Runtime::Gui
