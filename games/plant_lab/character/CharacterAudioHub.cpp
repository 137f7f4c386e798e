// A kind of plant's voice clips.
#include "games/plant_lab/character/CharacterAudioHub.h"
