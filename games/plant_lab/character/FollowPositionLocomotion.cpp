// The follow-position controller (see the header).
#include "games/plant_lab/character/FollowPositionLocomotion.h"

namespace Gruvio {

// Passes each target straight to the locomotion order and adds no work per tick; a target given
// while there is no order is dropped.
void FollowPositionLocomotion::SetTarget(const engine::Vector3& position) {
    if (_locomotionOrder) _locomotionOrder->position = position;
}

void FollowPositionLocomotion::Tick() {}
void FollowPositionLocomotion::Setup() {}
void FollowPositionLocomotion::Destroy() {}
bool FollowPositionLocomotion::IsControllingPlant() { return true; }

} // namespace Gruvio
