// CharacterEye: the plant's eyes following its look and walk: a part in the execution order.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterSubcomponent.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API CharacterEye : public CharacterSubcomponent {};

} // namespace Gruvio
