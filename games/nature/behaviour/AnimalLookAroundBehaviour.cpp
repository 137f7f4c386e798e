// The default look-around state.
#include "games/nature/behaviour/AnimalLookAroundBehaviour.h"

#include "games/nature/behaviour/AnimalBehaviour.h"
#include "games/nature/behaviour/Movement.h"

namespace Feldra::Runtime::Nature {

// Plays one clip on a stopped animal and then sends it walking.
void AnimalLookAroundBehaviour::Start() {
    CanThink = true;
    if (!Alive()) return;
    Stop();
    context->PlayAnimation(context->lookAroundAnimation, 0.1f, false);
}

void AnimalLookAroundBehaviour::Update() {
    if (!Alive()) return;
    // An empty name means no one-shot clip is playing any longer; the time limit frees the animal
    // when a clip runs on too long.
    if (context->activeAnimationName.empty() || context->timeInState > context->maxTimeInState) {
        movement->MoveTo(context->GetPositionInRange(5, 2, true));
        context->SwitchState(AnimationState::MOVE);
    }
}

} // namespace Feldra::Runtime::Nature
