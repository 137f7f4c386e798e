// A strength-based particle effect.
#include "games/plant_lab/character/StrengthBasedParticleEffect.h"

namespace Gruvio {

void StrengthBasedParticleEffect::Setup(const std::string&, bool) {}
void StrengthBasedParticleEffect::Play(const engine::Vector3&, const engine::Quaternion&, float) {}

} // namespace Gruvio
