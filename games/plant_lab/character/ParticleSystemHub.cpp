// The scene's particle effects.
#include "games/plant_lab/character/ParticleSystemHub.h"
