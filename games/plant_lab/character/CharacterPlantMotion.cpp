// The plant's movement: its state machine over Idle, Walking, Jumping and Flying, the velocity of
// each state, the collision step against the scene's floors, shelves and walls, the speed
// bookkeeping and the turning toward its motion.
#include "games/plant_lab/character/CharacterPlant.h"

namespace Gruvio {

void CharacterPlant::CheckForStateChange() {}
void CharacterPlant::TransitionToState(State newState) { state = newState; }
void CharacterPlant::UpdateIdle() {}
void CharacterPlant::UpdateWalking() {}
void CharacterPlant::UpdateJump() {}
void CharacterPlant::UpdateFlying() {}
void CharacterPlant::UpdateCollisions() {}
void CharacterPlant::UpdateFloorData(const engine::Vector3&) {}
void CharacterPlant::UpdateSpeedData() {}
void CharacterPlant::UpdateRotation() {}
void CharacterPlant::OnJumpStart() {}
void CharacterPlant::OnJumpEnd() {}
void CharacterPlant::OnFlyStart() {}
void CharacterPlant::OnFlyEnd() {}
void CharacterPlant::Shake(engine::Vector3) {}

} // namespace Gruvio
