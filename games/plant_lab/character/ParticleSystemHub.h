// The scene's particle hub lives in the toolkit (kit/ParticleSystemHub.h), below the character
// floor; this name stays for the character floor's includes.
#pragma once

#include "games/plant_lab/kit/ParticleSystemHub.h"
