// GUIController: the lab's interface marker, a single instance with no behaviour of its own.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API GUIController : public SingleBehaviour<GUIController> {};

} // namespace Zintra
