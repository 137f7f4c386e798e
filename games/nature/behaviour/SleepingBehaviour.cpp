// Sleeping: to a spot beside the nearest tree, the go-to-sleep clip, the sleep clip as the resting
// loop, wake checks, the wake-up clip.
#include "games/nature/behaviour/SleepingBehaviour.h"

#include "games/nature/behaviour/AnimalBehaviour.h"
#include "games/nature/behaviour/Movement.h"
#include "games/nature/behaviour/internal/FxCalls.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/world/TreeController.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Feldra::Runtime::Nature {

// Runs an animal's sleep as a small state machine that the base behaviour's hooks advance.
// AwakenStart picks a spot and sets the walk going; AwakenUpdate then takes the animal through
// lying down, sleeping and waking, mostly by watching whether the clip it played is still active.
// The resting pose comes from renaming the context's idle clip, and a timed routine puts the
// animal's own idle back. When the animal is taken out of its sleep, End starts the wake-up clip
// and EndUpdate keeps it still until that clip is over.
const char* ToString(SleepingState state) {
    switch (state) {
    case SleepingState::WALKING: return "WALKING";
    case SleepingState::WALKING_TO_SLEEP_SPOT: return "WALKING_TO_SLEEP_SPOT";
    case SleepingState::GOING_TO_SLEEP: return "GOING_TO_SLEEP";
    case SleepingState::SLEEPING: return "SLEEPING";
    case SleepingState::WAKING_UP: return "WAKING_UP";
    }
    return "?";
}

namespace {

float HorizontalDistance(engine::Vector3 a, engine::Vector3 b) {
    return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
}

} // namespace

void SleepingBehaviour::IdleReset() {
    // The weight is cleared under the old name first; once the name is replaced, the clip that was
    // the idle would be left with its weight.
    context->SetAnimationBlend(context->idleAnimationName, 0);
    context->idleAnimationName = context->originalIdleAnimationName;
}

void SleepingBehaviour::IdleSwap() {
    // SLEEPING calls this every frame; without the early return the sleep clip's own weight would
    // be set to 0 each time.
    if (context->idleAnimationName == context->sleepAnimationName) return;
    context->SetAnimationBlend(context->idleAnimationName, 0);
    context->idleAnimationName = context->sleepAnimationName;
}

void SleepingBehaviour::AwakenStart() {
    if (!Alive()) return;
    GoToSleepSpot();
    // GoToSleepSpot() can switch the outer state, so the animal is tested again before the effects
    // are set.
    if (!Alive()) return;
    if (engine::Random::value() < 0.4f) currentSleepingEffect = [this] { ZEffect(); };
    else currentSleepingEffect = nullptr;
    finalSleepingEffect = nullptr;
}

void SleepingBehaviour::GoToSleepSpot() {
    IdleReset();
    treeController = TreeController::Instance();
    sleepSpot = {0, 0, 0};
    if (treeController) {
        const engine::Vector2 at(movement->position.x, movement->position.z);
        if (TreeObjectInstance* tree = treeController->NearestTree(at)) {
            const float animalR = animalGameObject ? animalGameObject->Radius : context->animalRadius;
            // The two circles just touch: an animal radius of 0.5 and a trunk radius of 0.3 put
            // the spot 0.8 from the tree's centre, on its +z side for angle 0.
            const float r = animalR + tree->CollisionRadius;
            const float angle = engine::Random::Range(0.0f, 2 * engine::Mathf::PI);
            sleepSpot = engine::Vector3(tree->Positions.x + std::sin(angle) * r, tree->Positions.y,
                                        tree->Positions.z + std::cos(angle) * r);
        }
    }
    // Set before the branches below: GoToSleep() moves it on to GOING_TO_SLEEP, and an End() that
    // comes with the switch to IDLE finds a walking state and finishes at once.
    state = SleepingState::WALKING_TO_SLEEP_SPOT;
    // The zero vector stands for no tree found: the animal lies down where it is, or goes back to
    // IDLE if it is swimming even partly.
    if (sleepSpot == engine::Vector3(0, 0, 0)) {
        if (movement->swimingBlend > 0) context->SwitchState(AnimationState::IDLE);
        else GoToSleep();
        return;
    }
    if (HorizontalDistance(sleepSpot, movement->position) > 10) movement->RunTo(sleepSpot);
    else movement->MoveTo(sleepSpot);
}

void SleepingBehaviour::GoToSleep() {
    IdleReset();
    CanThink = false;
    context->PlayAnimation(context->goToSleepAnimation, 0.2f, true);
    Stop();
    state = SleepingState::GOING_TO_SLEEP;
    // Counts down only while SLEEPING, so the first wake check comes a full period after the
    // go-to-sleep clip has ended.
    wakeCheckTimer = context->sleepCheckPeriod;
    // The wait matches the 0.2 second fade above, so the idle is swapped once the go-to-sleep clip
    // has taken over.
    context->StartCoroutine(SwapIdleAfter(0.2f));
}

engine::Routine SleepingBehaviour::SwapIdleAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (context) IdleSwap();
}

engine::Routine SleepingBehaviour::RestoreIdleAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (!context) co_return;
    context->SetAnimationBlend(context->sleepAnimationName, 0);
    context->idleAnimationName = context->originalIdleAnimationName;
}

void SleepingBehaviour::AwakenUpdate() {
    if (!Alive()) return;
    const float dt = engine::Time::deltaTime();
    context->BehaviourChangerUpdate();
    // The changer can put another behaviour in charge; going on would steer an animal this one no
    // longer controls.
    if (!Alive() || context->animalBehaviour != this) return;
    // Eases toward 1 without overshooting: 0.5 becomes 0.55 after a 0.1 second frame, and a frame
    // of a second or more lands on 1.
    movement->fatigueCoeficient += (1 - movement->fatigueCoeficient) * std::min(dt, 1.0f);

    // Fully afloat overrides every state, sleep included. The timer is held at 0 here, so the five
    // seconds in WALKING count from the moment the animal is no longer fully afloat.
    if (movement->swimingBlend >= 1) {
        state = SleepingState::WALKING;
        IdleReset();
        movement->Wander = true;
        movement->UpdateTarget(movement->position + movement->forward);
        timeOutsideWater = 0;
        return;
    }
    switch (state) {
    case SleepingState::WALKING_TO_SLEEP_SPOT:
        movement->UpdateTarget(sleepSpot);
        // Five radii is close enough: an animal of radius 0.5 lies down once it is within 2.5 of
        // the spot.
        if (movement->finished || HorizontalDistance(movement->position, sleepSpot) < 5 * context->animalRadius)
            GoToSleep();
        return;
    case SleepingState::WALKING:
        timeOutsideWater += dt;
        if (timeOutsideWater > 5) {
            movement->Wander = false;
            Start();
        } else {
            movement->UpdateTarget(movement->position + movement->forward);
        }
        return;
    default: break;
    }
    // Only the three states that rest in place get this far; the walking ones have returned.
    Stop();
    switch (state) {
    case SleepingState::GOING_TO_SLEEP:
        if (!context->ActiveClipIs(context->goToSleepAnimationName)) state = SleepingState::SLEEPING;
        break;
    case SleepingState::SLEEPING:
        IdleSwap();
        SnoreBubble(dt);
        wakeCheckTimer -= dt;
        if (wakeCheckTimer < 0) {
            if (!context->IsSleepingTime()) {
                state = SleepingState::WAKING_UP;
                context->PlayAnimation(context->wakeUpAnimation, 0.5f, true);
                context->StartCoroutine(RestoreIdleAfter(0.5f));
            }
            // With a period of 10 the next check comes 10 to 30 seconds later.
            wakeCheckTimer = context->sleepCheckPeriod * engine::Random::Range(1.0f, 3.0f);
        }
        break;
    case SleepingState::WAKING_UP:
        if (!context->ActiveClipIs(context->wakeUpAnimationName)) {
            // Moved on before the switch, so that End() reports the sleep as finished and asks for
            // no EndUpdate().
            state = SleepingState::WALKING;
            if (!context->PendingMovement()) context->SwitchState(AnimationState::IDLE);
        }
        break;
    default: break;
    }
}

// Returns true when nothing is left to play. A wake-up clip started here, or one already running,
// gives false, and EndUpdate() then tells when it is over.
bool SleepingBehaviour::End() {
    if (!Alive()) return true;
    movement->Wander = false;
    const SleepingState was = state;
    if (was == SleepingState::GOING_TO_SLEEP || was == SleepingState::SLEEPING) {
        if (finalSleepingEffect) finalSleepingEffect();
        // The delayed swap may not have run yet if the animal has only just lain down.
        IdleSwap();
        state = SleepingState::WAKING_UP;
        // The fade is a fifth of the wake-up clip as the close-up model plays it; a stopped clip
        // (speed 0) fades over a fifth of its length.
        float fade = 0;
        if (context->wakeUpAnimation) {
            float length = context->wakeUpAnimation->length();
            if (context->AnimationComponent) {
                if (engine::AnimationState* s = context->AnimationComponent->GetState(context->wakeUpAnimationName)) {
                    // A 2 second clip played at speed 2 lasts 1 second, which makes the fade 0.2
                    // seconds.
                    if (s->speed() > 0) length /= s->speed();
                }
            }
            fade = 0.2f * length;
        }
        context->PlayAnimation(context->wakeUpAnimation, fade, true);
        context->StartCoroutine(RestoreIdleAfter(fade));
    }
    currentSleepingEffect = nullptr;
    finalSleepingEffect = nullptr;
    return was == SleepingState::WALKING || was == SleepingState::WALKING_TO_SLEEP_SPOT;
}

bool SleepingBehaviour::EndUpdate() {
    if (!Alive()) return true;
    Stop();
    return !context->ActiveClipIs(context->wakeUpAnimationName);
}

void SleepingBehaviour::BreathIn() {
    if (state == SleepingState::SLEEPING && animalGameObject && animalGameObject->AnimateFx && currentSleepingEffect)
        currentSleepingEffect();
}

// Both breathing events fire the same effect, so a full breath shows it twice.
void SleepingBehaviour::BreathOut() { BreathIn(); }

// Snored() and SnoreBubble() dereference the bones and the nose on the strength of this test.
bool SleepingBehaviour::ShowsNoseEffects() const {
    return state == SleepingState::SLEEPING && animalGameObject && animalGameObject->AnimateFx &&
           animalGameObject->ActiveBones && animalGameObject->ActiveBones->NoseBone;
}

void SleepingBehaviour::Snored() {
    if (!ShowsNoseEffects()) return;
    sinceSnore = 0;
    const auto& nose = animalGameObject->ActiveBones->NoseBone;
    if (auto snore = SnoreEffect::Instance()) snore->Fire(nose->position(), nose->right());
}

void SleepingBehaviour::SnoreBubble(float dt) {
    if (sinceSnore < 0) return;
    sinceSnore += dt;
    if (sinceSnore > 1.5f) {
        sinceSnore = -1;
        return;
    }
    if (sinceSnore < 0.5f || !ShowsNoseEffects()) return;
    // t rises from 0 to 0.5 over the first half of the second and falls back over the second half.
    const float t = 0.5f - std::abs(sinceSnore - 1.0f);
    const auto& nose = animalGameObject->ActiveBones->NoseBone;
    // The last argument is 0.2 at 0.5 seconds, 0.35 at 0.75, peaks at 0.5 after 1 second and is
    // back at 0.2 after 1.5.
    if (auto bubble = SnoreEndEffect::Instance())
        bubble->WaitAndFire(0, nose->position() + 0.1f * nose->up(), 0.2f + 0.3f * engine::Mathf::Clamp01(2 * t));
}

// BreathIn() has tested the state and AnimateFx before this runs, but not the bones.
void SleepingBehaviour::ZEffect() {
    // The sleep effect at the active bones' nose; a skeleton without a nose shows nothing.
    if (!animalGameObject || !animalGameObject->ActiveBones || !animalGameObject->ActiveBones->NoseBone) return;
    if (auto sleep = SleepEffect::Instance()) sleep->Fire(animalGameObject->ActiveBones->NoseBone->position());
}

} // namespace Feldra::Runtime::Nature
