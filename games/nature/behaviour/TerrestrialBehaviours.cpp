// The ground animals' behaviour objects.
//
// [SECTION] idle, walk, run and none
// [SECTION] look around
// [SECTION] move: the prosecutor, quarry and leader checks, group play and fatigue
// [SECTION] eat: the surprise, the approach and the reaction
#include "games/nature/behaviour/TerrestrialBehaviours.h"

#include "games/nature/base/CullableCamera.h"
#include "games/nature/behaviour/Movement.h"
#include "games/nature/behaviour/TerrestrialBehaviour.h"
#include "games/nature/behaviour/internal/GroundHelpers.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/camera/ZoomViewCameraController.h"
#include "games/nature/ecosystem/AnimalBones.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/ecosystem/AnimalPopulationInstance.h"
#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/world/AudioHub.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/effects/Popup.h"

#include "games/nature/base/Ease.h"
#include "games/nature/base/Zuduze.h"

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace Feldra::Runtime::Nature {

// [SECTION] idle, walk, run and none

TerrestrialBaseBehaviour::TerrestrialBaseBehaviour(TerrestrialBehaviour* owner)
    : BehaviourBase(owner), context(owner) {}

// Clearing context turns the later Start and Update calls of the behaviours here into no-ops,
// since they test it for null before they touch the animal.
void TerrestrialBaseBehaviour::Destroy() {
    context = nullptr;
    BehaviourBase::Destroy();
}

// Until maxIdleTime has passed, only the behaviour changer runs. After that a random draw ends the
// idling: above 0.7 the animal looks around, otherwise it gets a destination and the outer machine
// goes to MOVE.
void TerrestrialIdleBehaviour::Update() {
    CanThink = true;
    if (!context || !movement) return;
    if (context->timeInState > context->maxIdleTime) {
        if (engine::Random::value() > 0.7f) {
            context->SwitchState(AnimationState::LOOK);
        } else {
            movement->MoveTo(context->GetPositionInRange(5, 2, true));
            context->SwitchState(AnimationState::MOVE);
        }
    } else {
        context->BehaviourChangerUpdate();
    }
}

// Picks one destination between 2 and 5 units away on entry. The run behaviour differs from this
// one only in using RunTo.
void TerrestrialWalkBehaviour::Start() {
    CanThink = true;
    if (context && movement) movement->WalkTo(context->GetPositionInRange(5, 2, true));
}

void TerrestrialWalkBehaviour::Update() {
    if (!context) return;
    context->BehaviourChangerUpdate();
    // context is tested again because the changer may have switched states, and a behaviour that
    // was destroyed on the way has a null context.
    if (context) context->CheckStuck();
}

void TerrestrialRunBehaviour::Start() {
    CanThink = true;
    if (context && movement) movement->RunTo(context->GetPositionInRange(5, 2, true));
}

void TerrestrialRunBehaviour::Update() {
    if (!context) return;
    context->BehaviourChangerUpdate();
    if (context) context->CheckStuck();
}

// [SECTION] look around

TerrestrialLookAroundBehaviour::TerrestrialLookAroundBehaviour(TerrestrialBehaviour* owner)
    : AnimalLookAroundBehaviour(owner), context(owner) {}

void TerrestrialLookAroundBehaviour::Start() {
    if (!context || !movement) return;
    Stop();
    context->PlayAnimation(context->lookAroundAnimation, 0.5f, false);
    CanThink = true;
}

void TerrestrialLookAroundBehaviour::Update() {
    if (!context || !movement) return;
    // Looking around ends when the clip stops or when maxTimeInState is passed, whichever comes
    // first, so a clip that keeps playing cannot hold the animal here.
    if (context->IsPlaying(context->lookAroundAnimationName) && context->timeInState <= context->maxTimeInState) return;
    // An animal with a leader walks whatever the draw. With a WalkProbability of 0.8, a draw of
    // 0.9 makes a lone animal run and a follower walk.
    if (engine::Random::value() > movement->WalkProbability && !movement->leader)
        context->SetTerrestrialState(TerrestrialState::RUN);
    else context->SetTerrestrialState(TerrestrialState::WALK);
}

// Stops the clip on both the full and the LOD component, as either may be the one that plays it.
// Returning true means the state has nothing left to wait for.
bool TerrestrialLookAroundBehaviour::End() {
    if (context && !context->lookAroundAnimationName.empty())
        for (const auto& component : {context->AnimationComponent, context->LODAnimationComponent})
            if (component) component->Stop(context->lookAroundAnimationName);
    return true;
}

void TerrestrialLookAroundBehaviour::Destroy() {
    context = nullptr;
    AnimalLookAroundBehaviour::Destroy();
}

// [SECTION] move: the prosecutor, quarry and leader checks, group play and fatigue

TerrestrialMoveBehaviour::TerrestrialMoveBehaviour(TerrestrialBehaviour* owner)
    : AnimalMoveBehaviour(owner), context(owner) {}

// Both values are moments on the playTime clock, not lengths. Draws of 7 and 4 give a
// playPeriodRange of 7 and a playDuration of 11, so group play can run from second 7 to second 11.
void TerrestrialMoveBehaviour::ComputePlayTimes() {
    playTime = 0;
    playPeriodRange = Ground::Draw(context->PlayPeriodRange);
    playDuration = playPeriodRange + Ground::Draw(context->PlayDurationRange);
}

// The young get twice the duration and half the rest: draws of 10 and 4 become 20 and 2. Update
// uses movementPeriod as the rest after a chase.
void TerrestrialMoveBehaviour::ComputeMovingTimes() {
    const bool young = context->IsYoung();
    movingTime = 0;
    movementDuration = Ground::Draw(context->MovementDurationRange) * (young ? 2.0f : 1.0f);
    movementPeriod = Ground::Draw(context->MovementPeriodRange) * (young ? 0.5f : 1.0f);
}

void TerrestrialMoveBehaviour::ComputeChaseTimes() {
    const bool young = context->IsYoung();
    chaseTime = 0;
    chaseDuration = Ground::Draw(context->ChaseDurationRange) * (young ? 2.0f : 1.0f);
    chasePeriod = Ground::Draw(context->ChasePeriodRange) * (young ? 0.5f : 1.0f);
}

void TerrestrialMoveBehaviour::Start() {
    if (!context) return;
    // The steering and transform are the owner's (taken when this object was made).
    ComputePlayTimes();
    ComputeMovingTimes();
    ComputeChaseTimes();
    // Has to follow ComputeMovingTimes, which zeroes movingTime and draws the movementDuration
    // used here. The random start keeps animals that begin together from sharing the same level of
    // fatigue.
    movingTime = engine::Random::Range(0.0f, movementDuration);
}

// Looks after one relation per frame, in the order prosecutor, quarry, leader, group play, and
// none of them while there is a food target. Then it works out the fatigue, and last it runs the
// inner behaviour.
void TerrestrialMoveBehaviour::Update() {
    if (!context || !movement) return;
    Movement& m = *movement;
    const float dt = engine::Time::deltaTime();
    const float now = engine::Time::time();
    const auto distanceTo = [&](const engine::Ref<Movement>& other) {
        return glm::distance(other->position, m.position);
    };
    if (!context->foodTarget) {
        // IsNull is false for a reference whose animal has since been removed, while the plain
        // test already fails for it. Each branch therefore makes both tests: the first picks the
        // relation, the second drops a dead one. The next relation in the order gets its turn on a
        // later frame.
        if (!m.prosecutor.IsNull()) {
            // A prosecutor removed since is forgotten as one that ran off.
            if (!m.prosecutor || distanceTo(m.prosecutor) > 20) m.prosecutor = nullptr;
        } else if (!m.quarry.IsNull()) {
            // The quarry is given up when it is gone, when it is beyond NeighbourRadius or when
            // the hunter itself is in the water.
            if (!m.quarry || distanceTo(m.quarry) > m.NeighbourRadius || context->swiming()) {
                m.quarry = nullptr;
                Stop();
                if (chaseTime > chaseDuration) chaseTime = 0;
            }
        } else if (!m.leader.IsNull()) {
            if (!m.leader) {
                m.leader = nullptr;
                m.followLeader = false;
            } else if (distanceTo(m.leader) <= m.NeighbourRadius) {
                m.followLeader = false;
            } else {
                m.followLeader = true;
                // Without this test a follower that already runs would be given a new random
                // destination every frame while it is out of the leader's range.
                if (context->terrestrialState() != TerrestrialState::RUN) {
                    context->SetTerrestrialState(TerrestrialState::RUN);
                    m.WalkTo(context->GetPositionInRange(5, 2, true));
                }
            }
        } else if (m.isLeader && context->PlayProbability > 0) {
            // Comparing the clock before and after the step makes each threshold fire once per
            // cycle, however long the frame. With a period of 7, a step from 6.99 to 7.01 makes
            // the draw. A failed draw restarts the clock with new times, so the end test below
            // does not fire for it.
            const float before = playTime;
            playTime += dt;
            if (before < playPeriodRange && playTime >= playPeriodRange) {
                if (engine::Random::value() < context->PlayProbability) m.groupalPlay = true;
                else ComputePlayTimes();
            }
            if (before < playDuration && playTime >= playDuration) {
                m.groupalPlay = false;
                ComputePlayTimes();
            }
        }
    }
    // Fatigue: a chasing animal slows to a stop over its chase, rests, then starts fresh; one that
    // walks without a quarry recovers.
    if (!context->swiming() && now - context->LastSwimTime > 2) {
        const TerrestrialState inner = context->terrestrialState();
        float d;
        if ((inner == TerrestrialState::WALK || inner == TerrestrialState::RUN) && m.quarry) {
            // With a chaseDuration of 4 and a movementPeriod of 5, the coefficient is about 0.97
            // at 2 seconds, since the ease is the fifth power of 0.5, and 0 at 4 seconds. It stays
            // 0 until 9 seconds, when movingTime wraps to 0 and full speed returns.
            movingTime += dt;
            if (movingTime > chaseDuration + movementPeriod) movingTime = 0;
            d = chaseDuration;
        } else {
            // Recovery is measured against movementDuration instead of chaseDuration, so speed
            // comes back at once when the quarry is lost: a movingTime of 4 against a duration of
            // 10 gives a coefficient of about 0.99.
            movingTime = engine::Mathf::MoveTowards(movingTime, 0, dt);
            d = movementDuration;
        }
        // With no duration an animal that has moved at all is spent, one that has not is fresh.
        const float p = Ground::Ratio01(movingTime, d);
        m.fatigueCoeficient = 1 - Ease::QuintEaseIn(p, 0, 1, 1);
    } else {
        // In water, and for 2 seconds after it, the clock above is left alone and the coefficient
        // moves by at most 1 per second. The goal is full speed, except for an animal back on land
        // that still has a quarry, which slows towards 0.
        const float goal = !m.quarry ? 1.0f : (context->swiming() ? 1.0f : 0.0f);
        m.fatigueCoeficient = engine::Mathf::MoveTowards(m.fatigueCoeficient, goal, dt);
    }
    // Comes last so that the inner behaviour sees this frame's relations and fatigue, and so that
    // nothing here runs after a state change it makes.
    if (context->terrestrialBehaviour) context->terrestrialBehaviour->Update();
}

void TerrestrialMoveBehaviour::Destroy() {
    context = nullptr;
    AnimalMoveBehaviour::Destroy();
}

// [SECTION] eat: the surprise, the approach and the reaction

bool TerrestrialEatingBehaviour::IsEatenByOtherAnimal(const FoodGameObject& food) const {
    // Food with no eater is free, and so is food whose eater is this animal. The cast makes both
    // sides of the comparison AnimalMind pointers.
    return food.Eater && food.Eater.get() != static_cast<const AnimalMind*>(context);
}

void TerrestrialEatingBehaviour::Start() {
    // The marks of the previous meal must go first: a lovingFood left set would make the next meal
    // count as a favourite one.
    currentEatingAnimationName.clear();
    lovingFood = false;
    shakedFood = false;
    m_Disliked = false;
    if (!context || !movement) return;
    // An animal that must wake up first has its surprise put off until AwakenStart.
    if (waitForWakeUp) {
        doingSurpriseFlag = false;
        towardsFoodTime = engine::Time::time();
    } else {
        DoSurprise();
    }
    const engine::Ref<FoodGameObject> food = context->foodTarget;
    // The rest concerns only an animal that was hungry when it chose this food.
    if (!food || !context->WasHungry) return;
    const bool zoom = context->natureController && context->natureController->ViewMode == NatureViewMode::ZoomView;
    if (zoom && food->IsDroped()) {
        // The camera turns to a hungry animal that takes the food the child dropped for it, when
        // the animal is in sight.
        auto* cameras = Camera::CameraController::Instance();
        auto zoomCamera = cameras ? cameras->zoomviewCamera : nullptr;
        CullableCamera* culling = context->natureController->CullingCamera;
        auto mesh = animalGameObject ? animalGameObject->ActiveMeshRenderer : nullptr;
        if (zoomCamera && culling && mesh && culling->CullTestBounds(mesh->bounds())) {
            zoomCamera->TargetAnimal(trans);
            cameras->BlockInput();
        }
    }
    // The favourite food the child gave ends the population's hunger.
    if (food->IsDroped() && Ground::InMask(context->LovedFood, static_cast<int>(food->FoodCategory)))
        if (AnimalObjectInstance* record = context->animalInstance(); record && record->PopulationInstance)
            record->PopulationInstance->LastFavTime = engine::Time::time();
}

void TerrestrialEatingBehaviour::AwakenStart() { DoSurprise(); }

// Holds the animal still for the look-around clip. While doingSurpriseFlag is set the approach
// does not begin, and End returns false so that leaving the state waits for EndUpdate.
void TerrestrialEatingBehaviour::DoSurprise() {
    if (!context || !movement) return;
    Stop();
    lookFoodSurpriseTime = 0.1f;
    context->PlayAnimationInWater(context->lookAroundAnimation, 0.1f, true, kSurpriseDuration);
    doingSurpriseFlag = true;
}

// Takes the meal through its phases: surprise, approach, reaction. A target that has vanished or
// was taken by another animal ends it from any of them.
void TerrestrialEatingBehaviour::AwakenUpdate() {
    if (!context || !movement) return;
    Movement& m = *movement;
    const float dt = engine::Time::deltaTime();
    // Tiredness fades while the animal is at a meal, by the share dt of what is missing: 0.5
    // becomes 0.51 in a frame of 0.02 seconds.
    m.fatigueCoeficient += (1 - m.fatigueCoeficient) * engine::Mathf::Clamp01(dt);
    engine::Ref<FoodGameObject> food = context->foodTarget;
    if (!food || IsEatenByOtherAnimal(*food)) {
        // A food chewed up to its end vanishes before the reaction clip is over: the meal was
        // eaten all the same, and a loved one counts.
        if (!food && IsEating() && playedSound && lovingFood) ++context->numberTimesAteFavouriteFood;
        currentEatingAnimationName.clear();
        context->foodTarget = nullptr;
        // A pending movement is left to decide what comes next, so IDLE is not requested over it.
        if (context->PendingMovement()) return;
        context->SetTerrestrialState(TerrestrialState::IDLE);
        return;
    }
    if (doingSurpriseFlag) {
        if (lookFoodSurpriseTime > 0) {
            // The countdown delays the sound and the sign a little after the clip starts. The
            // outer test keeps them from repeating once it has run below zero.
            lookFoodSurpriseTime -= dt;
            if (lookFoodSurpriseTime < 0) {
                Ground::PlayHubEffect(&AudioHub::AnimalSuprised, m.position);
                // The surprise sign over its head, in the close-up view, after any bubble it had.
                auto* bones = animalGameObject ? animalGameObject->ActiveBones.get() : nullptr;
                auto* world = NatureController::Instance();
                auto pool = PopupPool::Instance();
                if (bones && bones->ThinkBubbleBone && pool) {
                    // Older bubbles are removed in every view, while the surprise sign is limited
                    // to the close-up one.
                    const bool removed = pool->RemoveAll(bones->ThinkBubbleBone);
                    if (world && world->ViewMode == NatureViewMode::ZoomView)
                        pool->Pop(bones->ThinkBubbleBone, engine::Vector3(0), pool->Picture("Surprise"),
                                  removed ? 1.0f : 0.0f, 1.0f, 0.2f, 0.8f, nullptr);
                }
            }
        }
        if (context->ActiveClipIs(context->lookAroundAnimationName)) {
            // Going to its own position keeps the animal in place until the clip is over.
            m.GoTo(m.position);
            return;
        }
        doingSurpriseFlag = false;
        // The give-up clock starts only now, so the time spent on the surprise is not taken from
        // the approach.
        towardsFoodTime = engine::Time::time();
        m.RunTo(food->EatingPosition());
    }
    if (IsEating()) ReactionUpdate();
    else ApproachUpdate();
}

// Follows the reaction clip by its own time. For a chew window of 0.3 to 0.8, second 0.55 is half
// chewed. A disliked food has a window of no length, so the chewing branch cannot hold and the
// food is shaken once when that moment has passed.
void TerrestrialEatingBehaviour::ReactionUpdate() {
    Stop();
    const engine::Ref<FoodGameObject> food = context->foodTarget;
    engine::AnimationState* clip =
        context->activeAnimation ? context->activeAnimation->GetState(currentEatingAnimationName) : nullptr;
    if (clip && context->activeAnimation->IsPlaying(currentEatingAnimationName)) {
        const float t = clip->time();
        const float a = currentChewingPeriod.x, b = currentChewingPeriod.y;
        if (a < t && t <= b) {
            // playedSound limits the sound and the growth to once per meal. AwakenUpdate also
            // reads it to tell that chewing had begun when the food vanished early.
            if (!playedSound) {
                if (animalGameObject && animalGameObject->AnimalAudioHub) {
                    const auto& hub = *animalGameObject->AnimalAudioHub;
                    Ground::PlayEffectAt(lovingFood ? hub.EatIntense : hub.Eat, movement->position);
                }
                playedSound = true;
                if (lovingFood && animalGameObject) animalGameObject->Grow();
            }
            // The division is sound because a < t <= b can hold only when b is greater than a.
            food->AnimateChew(engine::Mathf::Clamp01((t - a) / (b - a)), lovingFood);
            auto* bones = animalGameObject ? animalGameObject->ActiveBones.get() : nullptr;
            if (bones && bones->MouthBone && food->IsDroped()) {
                const engine::Vector3 to = bones->MouthBone->position() - food->EatOffset;
                const engine::Vector3 from = food->transform()->position();
                const engine::Vector3 step = to - from;
                const float length = glm::length(step);
                // Dropped food glides to the mouth at up to 10 units per second, so 0.2 units in a
                // frame of 0.02 seconds. Food already at the mouth has length 0 and takes the
                // first choice below, which avoids dividing by zero.
                const float max = 10 * engine::Time::deltaTime();
                food->transform()->SetPosition(length <= max ? to : from + step * (max / length));
            }
        } else if (t > b && a == b && !shakedFood) {
            shakedFood = true;
            if (!playedSound) {
                if (animalGameObject && animalGameObject->AnimalAudioHub)
                    Ground::PlayEffectAt(animalGameObject->AnimalAudioHub->EatSniff, movement->position);
                Ground::PlayHubEffect(&AudioHub::FoodEatDislikeEffect, movement->position);
                playedSound = true;
            }
            food->DoShake();
        }
        return;
    }
    // The reaction is over.
    if (lovingFood) ++context->numberTimesAteFavouriteFood;
    if (m_Disliked) context->lastEatenFood = food;
    currentEatingAnimationName.clear();
    context->SetTerrestrialState(TerrestrialState::IDLE);
}

void TerrestrialEatingBehaviour::ApproachUpdate() {
    // A better (dropped) food may take the place of the target.
    context->UpdateFoodTarget();
    // The update may have changed the inner state. Going on would then steer the animal on behalf
    // of a behaviour that is no longer the current one.
    if (!context || context->terrestrialBehaviour != this) return;
    // Read after the update, since the target may just have been replaced.
    const engine::Ref<FoodGameObject> food = context->foodTarget;
    if (!food) return;
    Movement& m = *movement;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 e = food->EatingPosition();
    const float distance = Ground::HorizontalDistance(m.position, e);
    // Within reach means that the two circles overlap on the ground: radii of 1 and 0.5 give a
    // reach of 1.5, whatever the difference in height.
    if (distance < context->animalRadius + food->Radius) {
        Stop();
        m.LookAt(e, 20 * dt);
        engine::Vector2 facing = Ground::XZ(m.forward), toFood = Ground::XZ(e - m.position);
        float angle = 0;
        // A vector of almost no length cannot be normalised, so the angle stays 0 and counts as
        // facing the food. The clamp keeps a dot product rounded just above 1 from making acos
        // return NaN.
        if (glm::length(facing) > 1e-5f && glm::length(toFood) > 1e-5f)
            angle = std::acos(std::clamp(glm::dot(glm::normalize(facing), glm::normalize(toFood)), -1.0f, 1.0f)) *
                    engine::Mathf::Rad2Deg;
        auto* bones = animalGameObject ? animalGameObject->ActiveBones.get() : nullptr;
        const engine::Vector3 mouth = bones && bones->MouthBone ? bones->MouthBone->position() : m.position;
        // Facing the food within 2 degrees is enough, and so is a mouth within two food radii of
        // it, so the animal need not finish its turn. Without a mouth bone its own position stands
        // in.
        if (angle < 2 || Ground::HorizontalDistance(mouth, e) < 2 * food->Radius) ChooseReaction(*food);
    } else if (!context->stuck || engine::Time::time() - towardsFoodTime <= kGiveUpTime) {
        m.GoTo(e);
        m.LookAt(food->transform()->position(), 10 * dt);
    } else {
        // Reached only when the animal is stuck and kGiveUpTime has also passed; one that still
        // makes progress may take as long as it needs.
        context->SetTerrestrialState(TerrestrialState::IDLE);
    }
}

void TerrestrialEatingBehaviour::ChooseReaction(const FoodGameObject& food) {
    const int category = static_cast<int>(food.FoodCategory);
    engine::Ref<engine::AnimationClip> clip;
    // Dislike is tested first, so a category in both masks counts as disliked.
    if (Ground::InMask(context->DislikedFood, category)) {
        clip = context->EatSadAnimation;
        // Two equal ends are how ReactionUpdate recognises a food to shake instead of chew.
        currentChewingPeriod = {context->EatSadReactionTime, context->EatSadReactionTime};
        m_Disliked = true;
    } else if (Ground::InMask(context->LovedFood, category)) {
        clip = context->EatVeryHappyAnimation;
        currentChewingPeriod = context->EatVeryHappyChewRange;
        lovingFood = true;
    } else {
        clip = context->EatHappyAnimation;
        currentChewingPeriod = context->EatHappyChewRange;
    }
    playedSound = false;
    currentEatingAnimationName = context->NameOf(clip);
    if (currentEatingAnimationName.empty()) {
        // A kind without this clip eats at once: the meal counts, without the chewing.
        if (lovingFood && animalGameObject) animalGameObject->Grow();
        if (lovingFood) ++context->numberTimesAteFavouriteFood;
        // Must come before the state change, because End clears foodTarget.
        if (m_Disliked) context->lastEatenFood = context->foodTarget;
        context->SetTerrestrialState(TerrestrialState::IDLE);
        return;
    }
    context->PlayAnimation(clip, 0.2f, true);
}

// Closes the meal however it ended and restarts the meal clock. FinishEating is called while
// foodTarget still refers to the food. A false result asks for EndUpdate until the surprise clip
// is over.
bool TerrestrialEatingBehaviour::End() {
    if (!context) return true;
    context->eatTime = 0;
    if (context->foodTarget) context->foodTarget->FinishEating();
    context->foodTarget = nullptr;
    context->candidateFood = nullptr;
    currentEatingAnimationName.clear();
    shakedFood = false;
    return !doingSurpriseFlag;
}

// Keeps the animal stopped, and holds back the end of the state while the look-around clip is
// still the active one.
bool TerrestrialEatingBehaviour::EndUpdate() {
    if (!context || !movement) return true;
    Stop();
    if (context->ActiveClipIs(context->lookAroundAnimationName)) return false;
    doingSurpriseFlag = false;
    return true;
}

void TerrestrialEatingBehaviour::Destroy() {
    // Has to precede the base call, which clears the context needed to reach the animal.
    if (context) context->lastEatenFood = nullptr;
    TerrestrialBaseBehaviour::Destroy();
}

} // namespace Feldra::Runtime::Nature
