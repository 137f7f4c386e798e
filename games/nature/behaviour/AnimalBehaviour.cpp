// The behaviour base: the outer state machine, the home and stuck bookkeeping, the choice of the
// next point and the clip animations.
//
// [SECTION] settings and copies
// [SECTION] lifecycle
// [SECTION] the outer machine
// [SECTION] where to go
// [SECTION] clips
#include "games/nature/behaviour/AnimalBehaviour.h"

#include "games/nature/behaviour/AnimalDieBehaviour.h"
#include "games/nature/behaviour/AnimalEmigrateBehaviour.h"
#include "games/nature/behaviour/AnimalIdleBehaviour.h"
#include "games/nature/behaviour/AnimalLookAroundBehaviour.h"
#include "games/nature/behaviour/AnimalMoveBehaviour.h"
#include "games/nature/behaviour/Movement.h"
#include "games/nature/behaviour/SleepingBehaviour.h"
#include "games/nature/ecosystem/AnimalBones.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/ecosystem/AnimalSettings.h"
#include "games/nature/ecosystem/BioSphere.h"
#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/world/LightController.h"
#include "games/nature/world/NatureController.h"

#include "games/kit/behaviour/EnumMaskAttribute.h"
#include "games/kit/behaviour/ZuduzeVec.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Feldra::Runtime::Nature {

// Runs one animal as an outer state machine: the state picks a behaviour object that is started,
// updated and ended from here, while one whose End answers false stays on a list and is stepped
// until it finishes. Start finds the links, chooses the shown animation component, resolves clips
// and builds the behaviours before entering IDLE. Each Update does the home bookkeeping, then the
// behaviours, then the clip blending; LateUpdate sums movement for the stuck flag. Locomotion
// clips share what weight a one-shot leaves them, and both animation components are addressed by
// the same clip names.
const char* ToString(AnimationState state) {
    switch (state) {
    case AnimationState::NONE: return "NONE";
    case AnimationState::MOVE: return "MOVE";
    case AnimationState::IDLE: return "IDLE";
    case AnimationState::LOOK: return "LOOK";
    case AnimationState::DIE: return "DIE";
    case AnimationState::EMIGRATE: return "EMIGRATE";
    case AnimationState::SLEEP: return "SLEEP";
    case AnimationState::OTHER: return "OTHER";
    }
    // Reached for a value that matches no case, such as an out-of-range int cast to the enum.
    return "?";
}

// [SECTION] settings and copies

AnimalBehaviour::AnimalBehaviour() = default;

// Takes over settings, clips and the two animation components, but no running state: timers,
// current state, targets and behaviours are left out. The behaviours are built with a pointer to
// their owner, so a copy has to make its own set in Start.
AnimalBehaviour::AnimalBehaviour(const AnimalBehaviour& o)
    : engine::Component(o), AnimalMind(o), AnimationComponent(o.AnimationComponent),
      LODAnimationComponent(o.LODAnimationComponent), runAnimation(o.runAnimation),
      runAnimationName(o.runAnimationName), idleAnimation(o.idleAnimation),
      originalIdleAnimationName(o.originalIdleAnimationName), idleAnimationName(o.idleAnimationName),
      lookAroundAnimation(o.lookAroundAnimation), sleepAnimation(o.sleepAnimation),
      goToSleepAnimation(o.goToSleepAnimation), wakeUpAnimation(o.wakeUpAnimation),
      sleepAnimationName(o.sleepAnimationName), goToSleepAnimationName(o.goToSleepAnimationName),
      wakeUpAnimationName(o.wakeUpAnimationName), lookAroundAnimationName(o.lookAroundAnimationName),
      walkAnimation(o.walkAnimation), walkAnimationName(o.walkAnimationName), MaxTimeOutHome(o.MaxTimeOutHome),
      MaxOutHomeDistance(o.MaxOutHomeDistance), OutsideHomeProbability(o.OutsideHomeProbability),
      MovementPeriod(o.MovementPeriod), StuckMovement(o.StuckMovement),
      FleeFromAnimalCategories(o.FleeFromAnimalCategories), ChaseAnimalCategories(o.ChaseAnimalCategories),
      FlockAnimalCategories(o.FlockAnimalCategories), DislikedFood(o.DislikedFood), LovedFood(o.LovedFood),
      SleepTimes(o.SleepTimes), sleepCheckPeriod(o.sleepCheckPeriod) {}

// Deleting through the unique pointers needs the complete behaviour types, whose headers are
// included here.
AnimalBehaviour::~AnimalBehaviour() = default;

// A null section is accepted silently, any other non-object adds one problem, and in both cases
// the fields keep their values.
void AnimalBehaviour::ReadSettings(const nlohmann::json& section, std::vector<std::string>& problems) {
    if (!section.is_object()) {
        if (!section.is_null()) problems.push_back("animal: not an object");
        return;
    }
    using namespace AnimalSettings;
    ReadString(section, "runAnimation", runAnimationName, problems);
    // The idle name is held twice: the original one finds the clip in ResolveClips, the other is
    // what the blending uses. The second follows the first just when the read answers true.
    if (ReadString(section, "idleAnimation", originalIdleAnimationName, problems))
        idleAnimationName = originalIdleAnimationName;
    ReadString(section, "lookAroundAnimation", lookAroundAnimationName, problems);
    ReadString(section, "walkAnimation", walkAnimationName, problems);
    ReadString(section, "sleepAnimation", sleepAnimationName, problems);
    ReadString(section, "goToSleepAnimation", goToSleepAnimationName, problems);
    ReadString(section, "wakeUpAnimation", wakeUpAnimationName, problems);
    ReadFloat(section, "MaxTimeOutHome", MaxTimeOutHome, problems, 0, 1e4f);
    ReadFloat(section, "MaxOutHomeDistance", MaxOutHomeDistance, problems, 0, 100);
    ReadFloat(section, "OutsideHomeProbability", OutsideHomeProbability, problems, 0, 1);
    ReadFloat(section, "MovementPeriod", MovementPeriod, problems, 0, 60);
    ReadFloat(section, "StuckMovement", StuckMovement, problems, 0, 100);
    ReadFloat(section, "sleepCheckPeriod", sleepCheckPeriod, problems, 0, 60);
    ReadAnimalMask(section, "FleeFromAnimalCategories", FleeFromAnimalCategories, problems);
    ReadAnimalMask(section, "ChaseAnimalCategories", ChaseAnimalCategories, problems);
    ReadAnimalMask(section, "FlockAnimalCategories", FlockAnimalCategories, problems);
    ReadFoodMask(section, "DislikedFood", DislikedFood, problems);
    ReadFoodMask(section, "LovedFood", LovedFood, problems);
    ReadDayTimeMask(section, "SleepTimes", SleepTimes, problems);
}

// The copy constructor took the source's component references as they were, so they go through the
// clone map here; otherwise the copy would go on driving the source's model.
void AnimalBehaviour::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(AnimationComponent);
    map.Remap(LODAnimationComponent);
}

AnimalObjectInstance* AnimalBehaviour::animalInstance() const {
    return animalGameObject ? animalGameObject->AnimalInstance : nullptr;
}

// Also answers before Start: without a Movement it uses the transform, and without that the
// origin.
engine::Vector3 AnimalBehaviour::MovementPosition() const {
    if (movement) return movement->position;
    return trans ? trans->position() : engine::Vector3(0, 0, 0);
}

// [SECTION] lifecycle

void AnimalBehaviour::Start() {
    trans = transform();
    maxIdleTime = engine::Random::Range(3.0f, 5.0f);
    maxTimeInState = engine::Random::Range(10.0f, 20.0f);
    // A Movement assigned before Start is kept rather than looked up again.
    if (!movement) movement = GetComponent<Movement>();
    if (movement) movement->StartStep();
    animalGameObject = GetComponent<AnimalGameObject>();
    natureController = NatureController::Instance();
    animalController = AnimalController::Instance().get();
    lightController = LightController::Instance();
    if (animalGameObject) {
        animalRadius = animalGameObject->Radius;
        animalCollisionRadius = animalGameObject->CollisionRadius;
    }
    // A missing nature controller counts as the overview, so the LOD component is preferred then
    // too.
    const bool overview = !natureController || natureController->ViewMode == NatureViewMode::OverView;
    activeAnimation = overview && LODAnimationComponent ? LODAnimationComponent : AnimationComponent;
    // The fallback works in the other direction as well, so activeAnimation ends up empty just
    // when both components are missing.
    if (!activeAnimation) activeAnimation = LODAnimationComponent;
    // The order matters: NameOf searches activeAnimation first, so that is chosen above, and
    // SwitchState needs the behaviours to exist, as it returns without starting anything when the
    // chosen one is null.
    ResolveClips();
    SetBehaviours();
    SwitchState(AnimationState::IDLE);
    sleepCheckTimer = sleepCheckPeriod;
    sleepOffset = engine::Random::Range(0.0f, 0.8f);
}

void AnimalBehaviour::Update() {
    const float dt = engine::Time::deltaTime();
    timeInState += dt;

    AnimalObjectInstance* record = animalInstance();
    if (BioSphere* home = record ? record->bioSphere : nullptr) {
        const engine::Vector3 p = trans->position();
        // Home positions are two-dimensional, their y being the world's z, so height does not
        // count in the distance.
        distanceToBiosphere = glm::length(engine::Vector2(p.x, p.z) - home->Position);
        // Between 0.6 of the radius and the radius itself the time stands still. With a radius of
        // 10 it grows at distance 12, holds at 8 and falls at 5. It is not held at zero, so a long
        // stay near the centre counts as credit against MaxTimeOutHome.
        if (distanceToBiosphere > home->Radius) timeOutsideHome += dt;
        else if (distanceToBiosphere < 0.6f * home->Radius) timeOutsideHome -= dt;
    } else {
        timeOutsideHome = 0;
    }

    if (animalBehaviour) animalBehaviour->Update();
    if (!endingBehaviours.empty()) {
        // A copy is walked because an EndUpdate that led to SwitchState would change the list and
        // invalidate its iterators. The finished ones are then removed by pointer, which holds
        // even if the list has changed meanwhile.
        const std::vector<BehaviourBase*> walk = endingBehaviours;
        std::vector<BehaviourBase*> done;
        for (BehaviourBase* b : walk) {
            if (b->EndUpdate()) done.push_back(b);
        }
        std::erase_if(endingBehaviours,
                      [&](BehaviourBase* b) { return std::find(done.begin(), done.end(), b) != done.end(); });
    }
    // Comes last, so a clip the behaviour started in this frame already takes part in this frame's
    // blend.
    AnimationUpdate();
}

void AnimalBehaviour::LateUpdate() {
    const float moved = movement ? movement->movement : 0;
    movementInState += moved;
    movementInInterval += moved;
    movementTimer += engine::Time::deltaTime();
    // The stuck flag is judged once per window. With MovementPeriod 2 and StuckMovement 0.5, an
    // animal that moved 0.3 in the window is stuck until a later window ends with 0.5 or more.
    // SwitchState restarts the window but leaves the flag as it was.
    if (movementTimer > MovementPeriod) {
        stuck = movementInInterval < StuckMovement;
        movementInInterval = 0;
        movementTimer = 0;
    }
    if (animalBehaviour) animalBehaviour->LateUpdate();
}

void AnimalBehaviour::OnDestroy() {
    // The behaviours get their Destroy while the owner's links are still set; ReleaseLinks comes
    // second for that reason.
    DestroyBehaviours();
    ReleaseLinks();
}

// Afterwards animalInstance() answers null and MovementPosition() the origin, so late callers
// still get an answer.
void AnimalBehaviour::ReleaseLinks() {
    movement.reset();
    AnimationComponent.reset();
    LODAnimationComponent.reset();
    activeAnimation.reset();
    trans.reset();
    animalGameObject.reset();
    foodTarget.reset();
    candidateFood.reset();
    lastEatenFood.reset();
    mixedHead.reset();
    mixedTopHead.reset();
}

// The unique pointers own the behaviours, while animalBehaviour and endingBehaviours merely borrow
// them. A new set may therefore replace an old one just while neither refers to it.
void AnimalBehaviour::SetBehaviours() {
    emigrateBehaviour = std::make_unique<AnimalEmigrateBehaviour>(this);
    idleBehaviour = std::make_unique<AnimalIdleBehaviour>(this);
    lookAroundBehaviour = std::make_unique<AnimalLookAroundBehaviour>(this);
    moveBehaviour = std::make_unique<AnimalMoveBehaviour>(this);
    dieBehaviour = std::make_unique<AnimalDieBehaviour>(this);
    emptyBehaviour = std::make_unique<BehaviourBase>(this);
    sleepingBehaviour = std::make_unique<SleepingBehaviour>(this);
}

void AnimalBehaviour::DestroyBehaviours() {
    for (BehaviourBase* b :
         {static_cast<BehaviourBase*>(emigrateBehaviour.get()), idleBehaviour.get(), lookAroundBehaviour.get(),
          moveBehaviour.get(), static_cast<BehaviourBase*>(dieBehaviour.get()),
          static_cast<BehaviourBase*>(sleepingBehaviour.get()), emptyBehaviour.get()}) {
        // Pointers are null if the behaviours were never built. Destroy ends their work, but the
        // objects themselves live on until their unique pointers let go of them.
        if (b) b->Destroy();
    }
    endingBehaviours.clear();
}

// [SECTION] the outer machine

bool AnimalBehaviour::IgnoreNeighbours() const {
    return _state == AnimationState::DIE || _state == AnimationState::EMIGRATE || _state == AnimationState::SLEEP;
}

// The second test reads the state being left, so SwitchState has to ask this before it sets
// _state. Without a wake-up clip there is nothing to wait for.
bool AnimalBehaviour::waitForWakeUp() const {
    return wakeUpAnimation && (ActiveClipIs(wakeUpAnimationName) || _state == AnimationState::SLEEP);
}

// The time of day must be in the SleepTimes mask and have run past this animal's own offset, drawn
// in Start between 0 and 0.8. With an offset of 0.5 the answer stays false until NormalizedTime
// exceeds 0.5, so animals with the same mask turn sleepy at different moments.
bool AnimalBehaviour::IsSleepingTime() const {
    if (!lightController) return false;
    return GamesKit::Zuduze::EnumMaskAttribute::EnumInMaskedAttribute(static_cast<int>(lightController->DayTime()),
                                                                      SleepTimes) &&
           lightController->NormalizedTime > sleepOffset;
}

// Being in the SLEEP state is not enough; the sleeping behaviour has the last word on whether the
// animal is asleep.
bool AnimalBehaviour::IsSleeping() const {
    return _state == AnimationState::SLEEP && sleepingBehaviour && sleepingBehaviour->IsSleeping();
}

void AnimalBehaviour::SwitchState(AnimationState next) {
    // Asking for the current state changes nothing, timers included. SLEEP is the exception: it
    // may be entered again, which ends the sleeping behaviour and starts it afresh.
    if (next == _state && next != AnimationState::SLEEP) return;
    timeInState = 0;
    movementInState = 0;
    movementInInterval = 0;
    movementTimer = 0;
    // An End that answers false means the behaviour needs more frames, which Update gives it
    // through EndUpdate. The search keeps it from being listed, and so stepped, twice.
    if (animalBehaviour && !animalBehaviour->End()) {
        if (std::find(endingBehaviours.begin(), endingBehaviours.end(), animalBehaviour) == endingBehaviours.end())
            endingBehaviours.push_back(animalBehaviour);
    }
    // A state without a case, such as OTHER, keeps the current behaviour, which is then started
    // again below.
    BehaviourBase* chosen = animalBehaviour;
    switch (next) {
    case AnimationState::NONE: chosen = emptyBehaviour.get(); break;
    case AnimationState::MOVE: chosen = moveBehaviour.get(); break;
    case AnimationState::IDLE: chosen = idleBehaviour.get(); break;
    case AnimationState::LOOK: chosen = lookAroundBehaviour.get(); break;
    case AnimationState::DIE:
        if (dieBehaviour && waitForWakeUp()) dieBehaviour->WaitForWakeUp();
        chosen = dieBehaviour.get();
        break;
    case AnimationState::EMIGRATE:
        // Here _state still holds the state being left, which is how an emigration that interrupts
        // dying is recognised.
        if (dieBehaviour && _state == AnimationState::DIE) dieBehaviour->StopDying();
        if (emigrateBehaviour && waitForWakeUp()) emigrateBehaviour->WaitForWakeUp();
        chosen = emigrateBehaviour.get();
        break;
    case AnimationState::SLEEP: chosen = sleepingBehaviour.get(); break;
    default: break;
    }
    // State and pointer are set before Start, so a Start that itself calls SwitchState sees the
    // new state and ends the right behaviour.
    _state = next;
    animalBehaviour = chosen;
    if (!chosen) return;
    // A behaviour chosen again while still winding down must leave the list, or it would get both
    // Update and EndUpdate in every frame.
    std::erase(endingBehaviours, chosen);
    chosen->Start();
}

void AnimalBehaviour::GoDie() { SwitchState(AnimationState::DIE); }

void AnimalBehaviour::EmigrateTo(engine::Vector2 pos, float emigrationRadius) {
    if (!emigrateBehaviour) SetBehaviours();
    // The target is set before the switch. If the animal is already emigrating, SwitchState
    // returns early, so the behaviour gets the new target without a second Start.
    emigrateBehaviour->Init(pos, emigrationRadius);
    SwitchState(AnimationState::EMIGRATE);
}

// Emigration goes before dying when both are pending. The answer is true when a pending move was
// taken up, so a caller knows the state has been dealt with.
bool AnimalBehaviour::PendingMovement() {
    if (emigrateBehaviour && emigrateBehaviour->Pending()) {
        AnimalObjectInstance* record = animalInstance();
        if (BioSphere* home = record ? record->bioSphere : nullptr) {
            // The animal heads for its home's centre with half the home's radius: a radius of 10
            // gives 5. Without a home there is nowhere to go, and the pending emigration turns
            // into dying.
            EmigrateTo(home->Position, home->Radius / 2);
        } else {
            SwitchState(AnimationState::DIE);
        }
        return true;
    }
    if (dieBehaviour && dieBehaviour->Pending()) {
        SwitchState(AnimationState::DIE);
        return true;
    }
    return false;
}

void AnimalBehaviour::OnCollision(CollisionRefObject* col) {
    auto* other = dynamic_cast<AnimalObjectInstance*>(col);
    if (!other || !other->animalGameObject || !movement) return;
    const engine::Ref<Movement> m = other->animalGameObject->GetComponent<Movement>();
    // The animal steps aside just for another that stands completely still, with a speed of
    // exactly 0, and never while it has a food target, which the detour would replace.
    if (!m || m->RealVelocityMagnitude != 0 || foodTarget) return;
    movement->WalkTo(GetPositionInRange(1.5f, 0.5f, false));
}

void AnimalBehaviour::OnFleeFrom(engine::Vector3 position, float radius) {
    if (movement) movement->DoFleeFrom(position);
}

void AnimalBehaviour::OnForcedFleeFrom(engine::Vector3 position, float radius) {
    if (movement) movement->DoFleeFrom(position);
}

void AnimalBehaviour::OnBreathIn() {
    if (sleepingBehaviour) sleepingBehaviour->BreathIn();
}

void AnimalBehaviour::OnBreathOut() {
    if (sleepingBehaviour) sleepingBehaviour->BreathOut();
}

void AnimalBehaviour::OnSnored() {
    // Unlike the two breath calls, a snore is dropped outside the SLEEP state.
    if (_state == AnimationState::SLEEP && sleepingBehaviour) sleepingBehaviour->Snored();
}

// [SECTION] where to go

engine::Vector3 AnimalBehaviour::GetPositionInRange(float range, float minDist, bool fromBiosphere) {
    const engine::Vector3 here = trans ? trans->position() : MovementPosition();
    engine::Vector3 centre = here;
    // The reach used when the animal has no home.
    float reach = 30;
    AnimalObjectInstance* record = animalInstance();
    if (BioSphere* home = record ? record->bioSphere : nullptr) {
        // An animal away too long goes home without a draw; otherwise a draw above
        // OutsideHomeProbability sends it there. With a probability of 0.3, a draw of 0.5 chooses
        // home and 0.2 a point around the animal.
        if (fromBiosphere && (timeOutsideHome > MaxTimeOutHome || engine::Random::value() > OutsideHomeProbability)) {
            centre = engine::Vector3(home->Position.x, 0, home->Position.y);
            reach = home->Radius;
        } else {
            // MaxOutHomeDistance counts in home radii, and the distance already covered is taken
            // off. With 2, a radius of 10 and the animal 12 away, 8 remain.
            reach = MaxOutHomeDistance * home->Radius - distanceToBiosphere;
        }
    }
    // With a reach of 30 and a range of 1.5 the donut is asked for with 1.5 and 28.5.
    const engine::Vector3 offset = GamesKit::Zuduze::Vec3::RandomRangeDonut(range, reach - range);
    const float size = natureController ? natureController->Size : 0;
    const float lo = 5 * animalCollisionRadius;
    // Keeps the clamp's bounds in order. A collision radius of 0.4 in a world of size 100 gives 2
    // to 98; with no controller the size is 0, hi would be -2, and both bounds become 2.
    const float hi = std::max(lo, size - lo);
    const engine::Vector3 p = centre + offset;
    // The height is the centre's and not the offset's: the animal's own, or 0 when the home was
    // chosen.
    return {engine::Mathf::Clamp(p.x, lo, hi), centre.y, engine::Mathf::Clamp(p.z, lo, hi)};
}

// [SECTION] clips

void AnimalBehaviour::ResolveClips() {
    // Fills in whichever half of a clip and name pair is missing. A pair with both is left alone,
    // and a name that neither component knows leaves the clip empty.
    const auto resolve = [&](engine::Ref<engine::AnimationClip>& clip, std::string& name) {
        if (clip.get() && name.empty()) name = NameOf(clip);
        else if (!clip.get() && !name.empty()) clip = ClipNamed(name);
    };
    resolve(walkAnimation, walkAnimationName);
    resolve(runAnimation, runAnimationName);
    resolve(idleAnimation, originalIdleAnimationName);
    resolve(lookAroundAnimation, lookAroundAnimationName);
    resolve(sleepAnimation, sleepAnimationName);
    resolve(goToSleepAnimation, goToSleepAnimationName);
    resolve(wakeUpAnimation, wakeUpAnimationName);
    // Runs after the resolving, so a name taken from an assigned idle clip serves here too.
    if (idleAnimationName.empty()) idleAnimationName = originalIdleAnimationName;
}

engine::Ref<engine::AnimationClip> AnimalBehaviour::ClipNamed(const std::string& name) const {
    if (name.empty()) return {};
    if (AnimationComponent) {
        if (auto clip = AnimationComponent->GetClip(name)) return clip;
    }
    // The LOD component is asked second, so for a name both have, the ordinary component's clip
    // wins.
    if (LODAnimationComponent) return LODAnimationComponent->GetClip(name);
    return {};
}

std::string AnimalBehaviour::NameOf(const engine::Ref<engine::AnimationClip>& clip) const {
    if (!clip.get()) return {};
    // Playback goes by the state's name, which can differ from the clip's own, so the states are
    // searched first, beginning with the active component. The clip's own name is the last resort.
    for (const engine::Ref<engine::Animation>& a : {activeAnimation, AnimationComponent, LODAnimationComponent}) {
        if (!a) continue;
        for (int i = 0; i < a->GetClipCount(); ++i) {
            if (engine::AnimationState* s = a->GetStateAt(i); s && s->clip() == clip) return s->name();
        }
    }
    return clip->name();
}

bool AnimalBehaviour::IsPlaying(const std::string& name) const {
    return activeAnimation && !name.empty() && activeAnimation->IsPlaying(name);
}

// The three weights add up to 1 - oneShotBlend. Idle fades out as the speed rises to 0.1, and the
// rest is split between walk and run. With v 1.25, w 1 and r 2.2 the span is 0.5 and the run
// factor 0.5: without a one-shot that gives 0, 0.5 and 0.5, and with a one-shot blend of 0.4 it
// gives 0, 0.3 and 0.3.
AnimalBehaviour::LocomotionWeights AnimalBehaviour::Locomotion(float v, float w, float r, float oneShotBlend) {
    const float a = 1 - oneShotBlend;
    const float idle = engine::Mathf::Clamp01(1 - v / 0.1f) * a;
    // The run share grows over 1.1 w / r above the walking speed; a zero run speed makes that span
    // endless (no running), a zero walking speed makes it nothing (running at any speed above it).
    float runFactor;
    const float span = r > 0 ? 1.1f * w / r : engine::Mathf::Infinity;
    if (span == engine::Mathf::Infinity) runFactor = 0;
    else if (span <= 0) runFactor = v - w > 0 ? 1.0f : 0.0f;
    else runFactor = engine::Mathf::Clamp01((v - w) / span);
    const float walk = (a - idle) * (1 - runFactor);
    return {idle, walk, (a - idle) - walk};
}

void AnimalBehaviour::AnimationUpdate() {
    const float dt = engine::Time::deltaTime();
    // While a waited-for one-shot plays, its share follows its own clip time: 0.05 s into a fade
    // of 0.2 s it is 0.25, leaving 0.75 to locomotion.
    if (waitForAnimation && !activeAnimationName.empty() && activeAnimation) {
        engine::AnimationState* s = activeAnimation->GetState(activeAnimationName);
        const float t = s ? s->time() : 0;
        // A fade of 0 puts the one-shot in full at once.
        currentAnimationBlend = fadeAnimationTime > 0 ? engine::Mathf::Clamp01(t / fadeAnimationTime) : 1.0f;
        if (!activeAnimation->IsPlaying(activeAnimationName)) waitForAnimation = false;
    } else {
        // Also the path of one-shots started without waiting, which therefore take no weight from
        // locomotion. At 10 per second a full share is given back in 0.1 s.
        currentAnimationBlend = engine::Mathf::MoveTowards(currentAnimationBlend, 0, 10 * dt);
    }
    const float speed = movement ? movement->RealVelocityMagnitude : 0;
    // Smooths sudden changes of speed: a jump from 0 to 2 reaches the blend over 0.2 s.
    speedAnimation = engine::Mathf::MoveTowards(speedAnimation, speed, 10 * dt);
    const LocomotionWeights l = Locomotion(speedAnimation, movement ? movement->walkSpeed : 0,
                                           movement ? movement->runSpeed : 0, currentAnimationBlend);
    walkBlend = l.walk;
    runBlend = l.run;
    if (activeAnimation) {
        // A kind without one of the clips simply shows none for it (no complaint every frame).
        const auto blend = [&](const std::string& name, float weight) {
            if (!name.empty() && activeAnimation->HasClip(name)) activeAnimation->Blend(name, weight);
        };
        blend(idleAnimationName, l.idle);
        blend(walkAnimationName, walkBlend);
        // When walking and running share one clip, a second call would give that same state the
        // run weight in place of the walk weight just set.
        if (runAnimationName != walkAnimationName) blend(runAnimationName, runBlend);
    }
    if (!activeAnimationName.empty() && !IsPlaying(activeAnimationName)) {
        // The mixing has to go before the name is cleared, because UnsetMixingTransforms finds the
        // state by that name.
        if (animatingBlendSwim) UnsetMixingTransforms();
        activeAnimationName.clear();
    }
}

void AnimalBehaviour::PlayAnimation(const engine::Ref<engine::AnimationClip>& animation, float fadeLength, bool wait,
                                    float duration, bool blendSwim) {
    // Done first, while activeAnimationName still names the clip whose bones were mixed.
    if (animatingBlendSwim) UnsetMixingTransforms();
    if (animation.get() && activeAnimation) {
        activeAnimationName = NameOf(animation);
        if (engine::AnimationState* s = activeAnimation->GetState(activeAnimationName)) s->SetLayer(1);
        // A swimming animal plays the clip on its head bones alone. Waiting is switched off so
        // that the locomotion clips keep their full weight for the rest of the body.
        if (blendSwim && swimingBlend > 0) {
            SetMixingTransforms();
            wait = false;
        }
        activeAnimation->CrossFade(activeAnimationName, fadeLength);
        // A duration of 0 stands for the clip's own length.
        animationDuration = duration != 0 ? duration : animation->length();
    } else {
        // An empty clip is the way to stop the running one-shot. The wait flag set below then has
        // no effect, since AnimationUpdate also requires a name.
        if (activeAnimation && !activeAnimationName.empty()) activeAnimation->Stop(activeAnimationName);
        activeAnimationName.clear();
    }
    fadeAnimationTime = fadeLength;
    waitForAnimation = wait;
}

void AnimalBehaviour::PlayAnimationInWater(const engine::Ref<engine::AnimationClip>& animation, float fadeLength,
                                           bool wait, float duration) {
    PlayAnimation(animation, fadeLength, wait, duration, true);
}

void AnimalBehaviour::SetAnimationBlend(const std::string& name, float blend) {
    if (name.empty()) return;
    // Both components get the weight, so it also holds for the model not shown at the moment.
    for (const engine::Ref<engine::Animation>& a : {AnimationComponent, LODAnimationComponent}) {
        if (a && a->HasClip(name)) a->Blend(name, blend);
    }
}

void AnimalBehaviour::SetMixingTransforms() {
    if (!activeAnimation || activeAnimationName.empty()) return;
    engine::AnimationState* s = activeAnimation->GetState(activeAnimationName);
    if (!s) return;
    // The bones of the model whose player is active (the look may switch its active bones after).
    engine::Ref<AnimalBones> bones;
    if (animalGameObject) {
        if (activeAnimation == LODAnimationComponent && animalGameObject->LODBones) bones = animalGameObject->LODBones;
        else if (activeAnimation == AnimationComponent && animalGameObject->Bones) bones = animalGameObject->Bones;
        else bones = animalGameObject->ActiveBones;
    }
    mixedHead = bones ? bones->HeadBone : nullptr;
    // When both names lead to the same bone, it is kept once and so not added to the state twice.
    mixedTopHead =
        bones && bones->TopHeadBone && !(bones->TopHeadBone == bones->HeadBone) ? bones->TopHeadBone : nullptr;
    if (mixedHead) s->AddMixingTransform(mixedHead);
    if (mixedTopHead) s->AddMixingTransform(mixedTopHead);
    // Layer 2 sets the head clip apart from ordinary one-shots on layer 1, where
    // UnsetMixingTransforms puts it back.
    s->SetLayer(2);
    animatingBlendSwim = true;
}

void AnimalBehaviour::UnsetMixingTransforms() {
    if (activeAnimation && !activeAnimationName.empty()) {
        if (engine::AnimationState* s = activeAnimation->GetState(activeAnimationName)) {
            // Removes the bones remembered when mixing began and does not look them up again, as
            // the active bones may have changed since. The references and the flag are cleared
            // even if the state is gone.
            if (mixedHead.get()) s->RemoveMixingTransform(mixedHead);
            if (mixedTopHead.get()) s->RemoveMixingTransform(mixedTopHead);
            s->SetLayer(1);
        }
    }
    mixedHead.reset();
    mixedTopHead.reset();
    animatingBlendSwim = false;
}

void AnimalBehaviour::SwitchAnimationComponent(bool toLOD) {
    const engine::Ref<engine::Animation> targetComponent = toLOD ? LODAnimationComponent : AnimationComponent;
    // A model without the wanted component keeps playing on the one it has.
    if (!targetComponent) return;
    // The locomotion clips come along at their weights and times, so the newly shown model does not
    // start from its rest pose while the blend catches up.
    if (activeAnimation && !(activeAnimation == targetComponent)) {
        for (const std::string* name : {&idleAnimationName, &walkAnimationName, &runAnimationName}) {
            engine::AnimationState* from = name->empty() ? nullptr : activeAnimation->GetState(*name);
            engine::AnimationState* to = name->empty() ? nullptr : targetComponent->GetState(*name);
            // Clips that are missing on either side or not enabled on the old one are passed over,
            // so they are not switched on for the new model.
            if (!from || !to || !from->enabled()) continue;
            to->SetEnabled(true);
            to->SetWeight(from->weight());
            to->SetTime(from->time());
            to->SetSpeed(from->speed());
        }
    }
    const bool mixing = animatingBlendSwim;
    // A one-shot in progress is carried over to the new component; the lines after this block
    // handle the case where none is playing.
    if (!activeAnimationName.empty() && activeAnimation && !(activeAnimation == targetComponent) &&
        activeAnimation->IsPlaying(activeAnimationName)) {
        // Both mixing calls work on activeAnimation, so the bones are released before it changes
        // and set again after it.
        if (mixing) UnsetMixingTransforms();
        engine::AnimationState* from = activeAnimation->GetState(activeAnimationName);
        engine::AnimationState* to = targetComponent->GetState(activeAnimationName);
        if (from && to) {
            to->SetSpeed(from->speed());
            to->SetLayer(1);
            targetComponent->Play(activeAnimationName);
            // Set after Play, so the clip goes on from where the old model had reached and not
            // from where Play starts it.
            to->SetTime(from->time());
        }
        activeAnimation->Stop();
        activeAnimation = targetComponent;
        if (mixing) SetMixingTransforms();
        return;
    }
    if (mixing && activeAnimation && !(activeAnimation == targetComponent)) UnsetMixingTransforms();
    activeAnimation = targetComponent;
    if (mixing) SetMixingTransforms();
}

} // namespace Feldra::Runtime::Nature
