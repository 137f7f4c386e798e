// Dying: to the nearest point of the map border, then away.
#include "games/nature/behaviour/AnimalDieBehaviour.h"

#include "games/nature/behaviour/AnimalBehaviour.h"
#include "games/nature/behaviour/Movement.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/world/NatureController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Feldra::Runtime::Nature {

// Runs a dying animal to the map border and then removes it. Start stores the border point in
// diePoint before the base start runs, AwakenStart sends the animal there, and AwakenUpdate renews
// that target while it tests distance and time. The point doubles as the flag that Pending reads.
bool AnimalDieBehaviour::Pending() const { return diePoint != engine::Vector3(0, 0, 0); }

void AnimalDieBehaviour::Start() {
    if (!Alive()) return;
    if (NatureController* world = context->natureController) diePoint = world->GetClosesEdge(movement->position);
    BehaviourBase::Start();
}

void AnimalDieBehaviour::AwakenStart() { RunTo(diePoint); }

void AnimalDieBehaviour::AwakenUpdate() {
    if (!Alive()) return;
    const float dt = engine::Time::deltaTime();
    movement->fatigueCoeficient = engine::Mathf::MoveTowards(movement->fatigueCoeficient, 1, dt);
    context->BehaviourChangerUpdate();
    // The overridable changer has just run, so the animal is checked again before movement is
    // read.
    if (!Alive()) return;
    const engine::Vector2 d(movement->position.x - diePoint.x, movement->position.z - diePoint.z);
    // Height is ignored: with a collision radius of 0.5, removal comes within 3 units on the
    // ground plane.
    if (context->timeInState > 20 || glm::length(d) < 6 * context->animalCollisionRadius) {
        if (animalGameObject) animalGameObject->RemoveMe();
    }
    movement->UpdateTarget(diePoint);
}

} // namespace Feldra::Runtime::Nature
