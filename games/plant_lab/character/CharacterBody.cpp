// The plant's body motion.
#include "games/plant_lab/character/CharacterBody.h"

namespace Gruvio {

void CharacterBody::SetScaleModifier(const engine::Vector3&) {}
void CharacterBody::ApplyPushForce(const engine::Vector3&) {}

} // namespace Gruvio
