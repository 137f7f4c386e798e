// The character floor's name for a strength-based particle effect: the toolkit's
// StrengthBasedParticleSystem (kit/StrengthBasedParticleSystem.h), a plain object held by
// std::shared_ptr (the hub's effects, the plant's footstep dust).
#pragma once

#include "games/plant_lab/kit/StrengthBasedParticleSystem.h"

namespace Gruvio {

using StrengthBasedParticleEffect = StrengthBasedParticleSystem;

} // namespace Gruvio
