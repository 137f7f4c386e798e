// CharacterEmptyLegs: the leg set of a plant without procedural legs (and the fallback of a plant
// whose legs could not be built). It keeps every base answer: the plant moves itself by its
// velocity, nothing steps.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterLegs.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API CharacterEmptyLegs : public CharacterLegs {};

} // namespace Gruvio
