// The behaviour objects' protocol: waiting for the wake-up clip, then acting.
#include "games/nature/behaviour/BehaviourBase.h"

#include "games/nature/behaviour/AnimalBehaviour.h"
#include "games/nature/behaviour/Movement.h"

#include "engine/core/Transform.h"

namespace Feldra::Runtime::Nature {

// Holds a behaviour back until its animal's wake-up clip is no longer the active one, then runs
// AwakenStart once and AwakenUpdate on later frames; WaitForWakeUp has to come before Start, or
// AwakenStart runs a second time when the wait ends.
BehaviourBase::BehaviourBase(AnimalBehaviour* context) : context(context) {
    if (!context) return;
    movement = context->movement;
    trans = context->trans;
    animalGameObject = context->animalGameObject;
}

void BehaviourBase::Start() {
    if (!waitForWakeUp) AwakenStart();
}

void BehaviourBase::Update() {
    if (waitForWakeUp) SleepUpdate();
    else AwakenUpdate();
}

void BehaviourBase::SleepUpdate() {
    // The frame that ends the wait runs AwakenStart only; AwakenUpdate follows on the next Update.
    // Without a context the wait never ends.
    if (!context || context->ActiveClipIs(context->wakeUpAnimationName)) return;
    waitForWakeUp = false;
    AwakenStart();
}

void BehaviourBase::Destroy() {
    context = nullptr;
    movement.reset();
    trans.reset();
    animalGameObject.reset();
}

void BehaviourBase::Stop() {
    if (!movement) return;
    movement->MaxSpeed = movement->walkSpeed;
    movement->UpdateTarget(movement->position);
}

void BehaviourBase::RunTo(engine::Vector3 p) {
    if (movement) movement->RunTo(p);
}

bool BehaviourBase::Alive() const { return context && movement; }

} // namespace Feldra::Runtime::Nature
