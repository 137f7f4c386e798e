// The bird in flight: glides, the approach over the point behind the perch, landing.
#include "games/nature/behaviour/FlyerMoveBehaviour.h"

#include "games/nature/behaviour/FlyerBehaviour.h"
#include "games/nature/behaviour/Movement.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Feldra::Runtime::Nature {

// Each Update acts on the context's flyingState: a cruising bird times its glides and picks a new
// goal near its target, while a bird coming in steers to originalTarget and then to PerchPoint.
// Once the steering's target is the perch, Update starts SettleOnPerch frame after frame, and that
// routine turns the bird and hands over to the idle state when movement reports finished.
FlyerMoveBehaviour::FlyerMoveBehaviour(FlyerBehaviour* flyer) : AnimalMoveBehaviour(flyer), context(flyer) {
    if (flyer) glideInterval = flyer->GlideInterval;
}

void FlyerMoveBehaviour::Start() { timeToGlide = engine::Random::Range(glideInterval.x, glideInterval.y); }

void FlyerMoveBehaviour::Update() {
    if (!context || !movement) return;
    const float dt = engine::Time::deltaTime();
    if (context->targetTree()) movement->StandingAltitude = context->PerchAltitude();
    const engine::Vector3 here = movement->position;
    switch (context->flyingState) {
    case FlyingState::FLYING: {
        towardsTree = false;
        if (timeToGlide > 0) {
            timeToGlide -= dt;
            if (timeToGlide < 0) context->PlayAnimation(context->GlideAnimation, 0.5f, true);
        }
        // The next interval is drawn only when no animation is active, so a running glide is not
        // cut short by a new countdown.
        if (timeToGlide <= 0 && context->activeAnimationName.empty())
            timeToGlide = engine::Random::Range(glideInterval.x, glideInterval.y);
        const engine::Vector2 toTarget(movement->target.x - here.x, movement->target.z - here.z);
        if (glm::length(toTarget) < 5) {
            if (TreeObjectInstance* tree = context->targetTree()) context->StopInTree(tree);
            else if (engine::Random::value() < context->FlyToTreeProbability) context->FlyToNearestTree();
            else context->FlyAround();
        }
        break;
    }
    case FlyingState::FLYING_IN: {
        const engine::Vector3 p = context->PerchPoint();
        const engine::Vector3 o = context->originalTarget;
        const engine::Vector2 toO(o.x - here.x, o.z - here.z);
        // Still more than 3 above and 3 away, the bird aims 3 to 4 units beyond the approach point
        // along its heading. towardsTree blocks a return to this stage.
        if (!towardsTree && here.y - o.y > 3 && glm::length(toO) > 3) {
            movement->GoTo(o + movement->forward * engine::Random::Range(3.0f, 4.0f));
            return;
        }
        const engine::Vector3 d = movement->target - p;
        if (glm::dot(d, d) < 1e-10f) {
            context->StartCoroutine(SettleOnPerch());
            return;
        }
        towardsTree = true;
        // GoTo overwrites target and recomputes finished, so the old target is saved for the
        // distance test, while finished below refers to o.
        const engine::Vector3 previous = movement->target;
        movement->GoTo(o);
        if (glm::length(here - previous) < 5 || movement->finished) movement->GoTo(p);
        break;
    }
    default: break;
    }
}

engine::Routine FlyerMoveBehaviour::SettleOnPerch() {
    co_await engine::WaitForEndOfFrame();
    // The state may have changed between Update and the end of the frame.
    if (!context || !movement || context->flyingState != FlyingState::FLYING_IN) co_return;
    movement->RotateTowards(context->PerchRotation(), 200 * engine::Time::deltaTime());
    if (!movement->finished) co_return;
    Stop();
    context->flyingState = FlyingState::PECKING;
    towardsTree = false;
    context->SwitchState(AnimationState::IDLE);
}

} // namespace Feldra::Runtime::Nature
