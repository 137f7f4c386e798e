// The locomotion controllers' base and the flying trigger.
#include "games/plant_lab/character/CharacterLocomotionController.h"

#include "engine/core/Time.h"

namespace Gruvio {

// Binds a controller to its plant and turns a per-frame wish to fly into one take-off for as long
// as that wish lasts, aimed at the order's position.
void CharacterLocomotionController::LocomotionSetup(const engine::Ref<CharacterPlant>& p) {
    plant = p;
    _locomotionOrder = std::make_shared<LocomotionOrder>();
    // Runs last so that an override finds the plant and a fresh order in place.
    Setup();
}

void CharacterLocomotionController::UpdateFlyingState(CharacterPlant::FlyingState& flyingState, bool shouldFly,
                                                      const engine::Vector3& plantPos) {
    if (!shouldFly) {
        flyingState.flyingUsed = false;
        flyingState.shouldStart = false;
        flyingState.shouldStartTime = 0.0f;
        return;
    }
    flyingState.shouldStartTime += engine::Time::deltaTime();
    // At 0.016 s a frame, the first frame's 0.016 waits and the second's 0.032 starts the flight;
    // once flyingUsed is set, this line drops shouldStart again.
    if (flyingState.shouldStartTime > kFlyingWishTime) flyingState.shouldStart = !flyingState.flyingUsed;
    if (flyingState.shouldStart)
        flyingState.toTarget = (_locomotionOrder ? _locomotionOrder->position : plantPos) - plantPos;
}

bool CharacterLocomotionController::ShouldFlyBasedOnOrder(const engine::Vector3& plantPos) const {
    return _locomotionOrder && _locomotionOrder->position.y - plantPos.y > 0.5f;
}

} // namespace Gruvio
