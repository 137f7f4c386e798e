// ParticleDelegate: on a particle system with collision messages on, raises OnParticleHit(sender,
// collision event) once per hit of its particles, in order: the games' shared one
// (games/kit/scene/ParticleDelegate.h). The freezer and the mixer listen to it.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/scene/ParticleDelegate.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API ParticleDelegate : public GamesKit::ParticleDelegate<ParticleDelegate> {};

} // namespace Zintra
