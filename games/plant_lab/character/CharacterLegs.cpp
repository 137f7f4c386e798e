// The leg sets' base.
#include "games/plant_lab/character/CharacterLegs.h"
