// Emigrating to a new home.
#include "games/nature/behaviour/AnimalEmigrateBehaviour.h"

#include "games/nature/behaviour/AnimalBehaviour.h"
#include "games/nature/behaviour/Movement.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Feldra::Runtime::Nature {

// Takes an animal to the point given to Init and then hands it to idling or dying. Init must set
// the point before AwakenStart runs to it. Each AwakenUpdate lets the behaviour changer act first,
// then renews the target, and tests the time limit ahead of arrival.
void AnimalEmigrateBehaviour::Init(engine::Vector2 emigrationPosition, float radius) {
    emigrationPoint = engine::Vector3(emigrationPosition.x, 0, emigrationPosition.y);
    emigrationRadius = radius;
}

bool AnimalEmigrateBehaviour::Pending() const { return emigrationPoint != engine::Vector3(0, 0, 0); }

void AnimalEmigrateBehaviour::AwakenStart() { RunTo(emigrationPoint); }

void AnimalEmigrateBehaviour::AwakenUpdate() {
    if (!Alive()) return;
    context->BehaviourChangerUpdate();
    // The changer may have switched state, and renewing the target would then override the new
    // state's own.
    if (!Alive() || context->state() != AnimationState::EMIGRATE) return;
    movement->UpdateTarget(emigrationPoint);
    const float dt = engine::Time::deltaTime();
    movement->fatigueCoeficient += (1 - movement->fatigueCoeficient) * engine::Mathf::Clamp01(dt);
    if (context->timeInState > 20) {
        // Cleared before the switch, so Pending is already false when the next state starts.
        StopEmigrating();
        context->SwitchState(AnimationState::DIE);
        return;
    }
    const engine::Vector2 d(movement->position.x - emigrationPoint.x, movement->position.z - emigrationPoint.z);
    if (glm::length(d) < emigrationRadius) {
        StopEmigrating();
        movement->MaxSpeed = movement->runSpeed;
        movement->UpdateTarget(movement->position);
        context->SwitchState(AnimationState::IDLE);
    }
}

} // namespace Feldra::Runtime::Nature
