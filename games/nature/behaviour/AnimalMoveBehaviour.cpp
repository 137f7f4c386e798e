// The default move state.
#include "games/nature/behaviour/AnimalMoveBehaviour.h"

#include "games/nature/behaviour/AnimalBehaviour.h"
#include "games/nature/behaviour/Movement.h"

namespace Feldra::Runtime::Nature {

// Waits for the steering's finished flag and stops the animal before the switch, so idling starts
// from rest.
void AnimalMoveBehaviour::Update() {
    if (!Alive() || !movement->finished) return;
    Stop();
    context->SwitchState(AnimationState::IDLE);
}

} // namespace Feldra::Runtime::Nature
