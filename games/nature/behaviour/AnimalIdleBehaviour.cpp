// The default idle state.
#include "games/nature/behaviour/AnimalIdleBehaviour.h"

#include "games/nature/behaviour/AnimalBehaviour.h"
#include "games/nature/behaviour/Movement.h"

#include "engine/core/Random.h"

namespace Feldra::Runtime::Nature {

// Keeps the animal standing until its idle time is exceeded, then lets one random draw choose the
// next state.
void AnimalIdleBehaviour::Start() { Stop(); }

void AnimalIdleBehaviour::Update() {
    if (!Alive() || context->timeInState <= context->maxIdleTime) return;
    if (engine::Random::value() > 0.5f) {
        context->SwitchState(AnimationState::LOOK);
    } else {
        // The target is set before the switch, so the move state begins with somewhere to go.
        movement->MoveTo(context->GetPositionInRange(5, 2, true));
        context->SwitchState(AnimationState::MOVE);
    }
}

} // namespace Feldra::Runtime::Nature
