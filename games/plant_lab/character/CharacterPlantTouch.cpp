// The plant's events from outside its frame: a finger on it, a thrown object or a body hitting it,
// its feet touching the floor, scripted pushes and jumps.
#include "games/plant_lab/character/CharacterPlant.h"

#include "engine/physics/Collision.h"

namespace Gruvio {

void CharacterPlant::OnTouchStart(const std::shared_ptr<PanState>&, bool) {}
void CharacterPlant::OnTouchUpdate(const std::shared_ptr<PanState>&) {}
void CharacterPlant::OnTouchEnd(const std::shared_ptr<PanState>&) {}
void CharacterPlant::OnCollisionEnter(const engine::Collision&) {}
void CharacterPlant::OnObjectImpact(const engine::Ref<engine::GameObject>&, int) {}
void CharacterPlant::SmashJumpYiey() {}
void CharacterPlant::ForceJumpState(bool) {}
void CharacterPlant::AllowEnteringIdle(float time) { _nextIdleCallTime = time; }
void CharacterPlant::OnFootstep(const engine::Ref<CharacterLeg>&, const FloorInfo&) {}
void CharacterPlant::PlayFootStepSound(const engine::Vector3&) {}

} // namespace Gruvio
