// The plant's look-at part.
#include "games/plant_lab/character/CharacterLookAt.h"

#include "engine/physics/Collider.h"

namespace Gruvio {

void CharacterLookAt::LookAtPosition(const engine::Vector3&, float, float) {}
void CharacterLookAt::LookAtCollider(const engine::Ref<engine::Collider>&, float, float) {}
void CharacterLookAt::Stop(float) {}
bool CharacterLookAt::GetLookAtPosition(engine::Vector3&) const { return false; }

} // namespace Gruvio
