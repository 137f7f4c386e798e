// The bird on its perch.
#include "games/nature/behaviour/FlyerIdleBehaviour.h"

#include "games/nature/behaviour/FlyerBehaviour.h"
#include "games/nature/behaviour/Movement.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Feldra::Runtime::Nature {

FlyerIdleBehaviour::FlyerIdleBehaviour(FlyerBehaviour* flyer) : AnimalIdleBehaviour(flyer), context(flyer) {
    if (flyer) timeToPeck = engine::Random::Range(flyer->PeckInterval.x, flyer->PeckInterval.y);
}

// Runs the perch check on entering idle. Without a tree, or more than 3 units from the perch, the
// bird sets off again.
void FlyerIdleBehaviour::Start() {
    if (!context || !movement) return;
    const engine::Vector3 here = trans ? trans->position() : movement->position;
    if (!context->targetTree() || glm::length(here - context->PerchPoint()) > 3) context->FlyToNearestTree();
    // Replaces the constructor's random wait with one frame's time, so the first peck comes almost
    // at once after landing.
    timeToPeck = engine::Time::deltaTime();
}

void FlyerIdleBehaviour::Update() {
    if (!context || !movement || context->flyingState != FlyingState::PECKING) return;
    const float dt = engine::Time::deltaTime();
    movement->RotateTowards(context->PerchRotation(), 200 * dt);
    if (timeToPeck > 0) {
        timeToPeck -= dt;
        // True only in the frame where the wait crosses zero, so one clip starts per wait.
        if (timeToPeck <= 0 && !context->PeckAnimations.empty()) {
            const int n = static_cast<int>(context->PeckAnimations.size());
            // With 3 clips, 0.5 gives index 1; the min keeps a random value of exactly 1 at index
            // 2.
            currentPeckAnimation = std::min(n - 1, static_cast<int>(engine::Random::value() * static_cast<float>(n)));
            context->PlayAnimation(context->PeckAnimations[static_cast<size_t>(currentPeckAnimation)], 0.5f, true);
        }
    }
    // The wait stays at or below zero until the clip has ended. Leaving is decided only here, so
    // the bird may outstay maxIdleTime but does not break off a peck.
    if (timeToPeck <= 0 && context->activeAnimationName.empty()) {
        if (context->timeInState > context->maxIdleTime) {
            context->FlyAround();
            return;
        }
        timeToPeck = engine::Random::Range(context->PeckInterval.x, context->PeckInterval.y);
    }
    if (context->targetTree()) movement->StandingAltitude = context->PerchAltitude();
}

void FlyerIdleBehaviour::LateUpdate() {
    if (!context || !movement || !context->targetTree()) return;
    // Not tied to PECKING, unlike Update. At 2 units per second, the 3 units allowed by Start
    // close in 1.5 seconds.
    movement->MoveTowards(context->PerchPoint(), 2 * engine::Time::deltaTime());
}

} // namespace Feldra::Runtime::Nature
