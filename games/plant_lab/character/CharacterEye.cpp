// The plant's eyes.
#include "games/plant_lab/character/CharacterEye.h"
