// VictimMovement: walks and runs, idling and strolls, lures and the way back.
#include "games/ghost_house/victims/VictimMovement.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/InteractiveObject.h"
#include "games/ghost_house/house/Lure.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/victims/Victim.h"
#include "games/ghost_house/victims/VictimLight.h"
#include "games/ghost_house/victims/internal/VictimPlaces.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Wispen {

using VMD = VictimMetaData;
using VictimPlaces::kShortestStroll;
using VictimPlaces::SamePosition;
using VictimPlaces::XY;

void VictimMovement::StartWalk(Move& mover, std::vector<engine::Vector2> destinations, float speed) {
    v.StartCoroutine(mover.DoMove(std::move(destinations), speed));
}

// Starts the standing part of the victim's cycle: idle, then CheckAssetBundleFinishedThenLure,
// then a lure or a stroll. A stroll ends back here.
void VictimMovement::TryIdle() {
    // These states run their own animations. Going on would overwrite the state with DEFAULT and
    // cut them short.
    if (v.state == VictimState::SITTING || v.state == VictimState::SUPER_SCARED || v.state == VictimState::SLEEPING ||
        v.state == VictimState::WASHING_HANDS)
        return;
    v.ShiftLightDepth(false);
    v.state = VictimState::DEFAULT;
    v.PostAnimationDelegate = [this] { CheckAssetBundleFinishedThenLure(); };
    // On low memory the nervous idle is not loaded, so even a nervous victim plays the plain one.
    if (DeviceMemory::isLow || !v.scares.nervous) {
        v.StartAnimationCoroutine(v.anims.idleAnimator, -1);
        return;
    }
    // The animator is read inside the callback, when the load has finished, because it may not
    // exist before that.
    v.anims.LoadAnimationsQueueMethod(
        VMD::IDLE_NERVOUS_LOOP, [this] { v.StartAnimationCoroutine(v.anims.nervousIdleAnimator, -1); }, false);
}

// The common way back to normal after an animation. It restores touch, light and the standing
// area, which an interaction may have changed, before looking for something to do.
void VictimMovement::CheckAssetBundleFinishedThenLure() {
    if (v.state == VictimState::SUPER_SCARED || v.state == VictimState::OFF_SCREEN || v.state == VictimState::GREETING)
        return;
    v.EnableTouch();
    if (v.lightAnimationContainer) v.lightAnimationContainer->Activate();
    v.SetTouchArea(v.standArea);
    if (v.scares.nervous && v.sweatParticles && !v.sweatParticles->isPlaying()) v.sweatParticles->Play();
    // Without a walk animator the victim idles while the walking animations load, so it doesn't
    // stand without an animation. CheckLureObjects waits for the callback, since it may start a
    // walk straight away.
    if (!v.anims.walkAnimator) TryIdle();
    v.anims.LoadAnimationsQueueMethod(
        {v.anims.GetWalkingLeftAnimName(), v.anims.GetWalkingRightAnimName()}, [this] { CheckLureObjects(); }, true);
}

// Says whether the victim must first leave the object it has gone into. If an active lure spot is
// among the passed positions, the lure belongs to that way in and the victim carries on. With
// (1,0) and (2,0) passed, active spots (2,0) and (3,0) give false, while a lone spot at (9,0)
// gives true.
bool VictimMovement::ShouldBackTrack() const {
    if (storeLureObjects.HasActiveTransforms()) {
        for (engine::Transform* spot : *storeLureObjects.GetActiveTransforms()) {
            const engine::Vector2 p = XY(spot);
            for (const engine::Vector2& b : backTrackPositions)
                if (SamePosition(p, b)) return false;
        }
    }
    return !backTrackPositions.empty();
}

// Chooses the next walk in a fixed order: the way back out, then a stored lure, then a stroll.
void VictimMovement::CheckLureObjects() {
    if (v.state == VictimState::SUPER_SCARED || v.state == VictimState::OFF_SCREEN ||
        v.state == VictimState::GREETING || v.state == VictimState::WASHING_HANDS)
        return;
    if (ShouldBackTrack()) {
        // The positions were stored on the way in, so they are walked last to first: (1,0), (2,0)
        // becomes (2,0), (1,0). The lure stays stored, and UnloadBackTrack comes back to it once
        // the list is empty.
        std::vector<engine::Vector2> back(backTrackPositions.rbegin(), backTrackPositions.rend());
        StartWalk(*v.backTrack, back, 1.0f);
        return;
    }
    // A walk under way is left alone, so that two movers don't pull at the victim at once.
    if (v.walk->IsMoving() || v.backTrack->IsMoving()) return;
    // Drops the follow-up set by TryIdle. Otherwise the end of an animation could start this
    // choice again during the walk.
    v.PostAnimationDelegate = nullptr;
    if (storeLureObjects.HasActiveTransforms()) MoveToTransform(storeLureObjects.GetActiveTransforms());
    else WalkToRandomX();
}

void VictimMovement::MoveToTransform(const StoreTransforms::Array& spots) {
    v.StopAnimation();
    if (!v.intentSounds.empty()) {
        // Other sounds under the victim are silenced first, so that the intent sound is heard
        // alone.
        for (const auto& source : v.GetComponentsInChildren<engine::AudioSource>()) source->Stop();
        const auto& clip =
            v.intentSounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(v.intentSounds.size())))];
        if (v.sitAudio && clip) v.sitAudio->PlayOneShot(clip);
    }
    std::vector<engine::Vector2> destinations;
    for (engine::Transform* spot : *spots) {
        const engine::Vector2 p = XY(spot);
        // Spots already passed are left out, so a victim partway into an object goes on from where
        // it is and doesn't return to the first spot.
        const bool passed = std::any_of(backTrackPositions.begin(), backTrackPositions.end(),
                                        [&](const engine::Vector2& b) { return SamePosition(p, b); });
        if (!passed) destinations.push_back(p);
    }
    // When every spot has been passed, the victim's own position is used, so the mover still gets
    // a destination.
    if (destinations.empty()) destinations.push_back(XY(v.myTransform));
    // The lure speed is replaced by plain speed only when walk animations are forbidden and memory
    // is low as well.
    const float speed = v.forbidWalkAnimations && DeviceMemory::isLow ? 1.0f : v.lureSpeedMultiplier;
    // A stroll leaves TryIdle here. Kept, it would make the victim idle on reaching the lure.
    v.walk->ReachedDestination = nullptr;
    StartWalk(*v.walk, destinations, speed);
}

// Tries up to four random places between the room's edges and takes the first that is far enough
// away. If the shortest stroll were 2 and the victim stood at x 5, then 6 would be refused and 8
// taken.
void VictimMovement::WalkToRandomX() {
    v.StopAnimation();
    if (v.FindRoomEdges()) {
        const float x = v.myTransform->position().x;
        for (int i = 0; i < 4; ++i) {
            const float to = engine::Random::Range(v.edgeLeft->position().x, v.edgeRight->position().x);
            if (std::abs(to - x) > kShortestStroll) {
                v.walk->ReachedDestination = [this] { TryIdle(); };
                StartWalk(*v.walk, {engine::Vector2(to, v.walk->fixedYValue)}, 1.0f);
                return;
            }
        }
    }
    // Reached when the room's edges aren't known or all four places were too near. The victim
    // idles, and the cycle tries again later.
    TryIdle();
}

// Sets the same arrival action as a stroll, so the victim idles at the destination. Stored lures
// and the state are not looked at.
void VictimMovement::WalkToDestination(engine::Vector2 destination) {
    v.walk->ReachedDestination = [this] { TryIdle(); };
    StartWalk(*v.walk, {destination}, 1.0f);
}

// Stops the walk and the way back but not a run, which has its own mover.
void VictimMovement::StopMoving() {
    if (v.walk) v.walk->StopMoving();
    if (v.backTrack) v.backTrack->StopMoving();
    if (v.anims.walkAnimator) v.anims.walkAnimator->Stop();
}

// Plays the idle directly and not through TryIdle, so the state and the follow-up stay as the
// caller set them. A victim that isn't walking keeps its current animation.
void VictimMovement::StopMovingIfMoving() {
    if ((v.walk && v.walk->IsMoving()) || (v.backTrack && v.backTrack->IsMoving())) {
        StopMoving();
        v.StartAnimationCoroutine(v.anims.idleAnimator, -1);
    }
}

// Queues the animations an object will need ahead of the victim's arrival. An object that isn't a
// lure gets the sideways sitting and the sleeping sets together, since nothing here tells which
// will be used.
void VictimMovement::QueueInteractAnimations(InteractiveObjectContainer* object) {
    auto* lure = dynamic_cast<LureContainer*>(object);
    const bool low = DeviceMemory::isLow;
    std::vector<std::string> names;
    if (!lure) {
        names = {VMD::SIT_PROFILE_LEFT,
                 VMD::SITTING_IDLE_PROFILE_LEFT,
                 VMD::SITTING_IDLE_PROFILE_NERVOUS_LEFT,
                 VMD::SLEEP_START,
                 VMD::SLEEP_LOOP,
                 VMD::SLEEP_END,
                 VMD::STAND_PROFILE_LEFT};
        // Low memory goes without the nervous sitting loop, here and in both sitting lures below.
        if (low) std::erase(names, std::string(VMD::SITTING_IDLE_PROFILE_NERVOUS_LEFT));
    } else {
        switch (lure->interaction) {
        case LureContainer::Interaction::SIMPLE_LURE: names = {VMD::LIGHT_SWITCH}; break;
        case LureContainer::Interaction::LOOPING:
            names = {VMD::WASHING_HANDS_START, VMD::WASHING_HANDS_LOOP, VMD::WASHING_HANDS_END};
            break;
        case LureContainer::Interaction::DANCE: names = {VMD::DANCING}; break;
        case LureContainer::Interaction::LOW: names = {VMD::LIGHT_SWITCH_LOW}; break;
        case LureContainer::Interaction::SIT:
            names = low ? std::vector<std::string>{VMD::SIT, VMD::SITTING_IDLE, VMD::STAND}
                        : std::vector<std::string>{VMD::SIT, VMD::SITTING_IDLE, VMD::SITTING_IDLE_NERVOUS, VMD::STAND};
            break;
        case LureContainer::Interaction::SIT_PROFILE:
            names = {VMD::SIT_PROFILE_LEFT, VMD::SITTING_IDLE_PROFILE_LEFT, VMD::SITTING_IDLE_PROFILE_NERVOUS_LEFT,
                     VMD::STAND_PROFILE_LEFT};
            if (low) std::erase(names, std::string(VMD::SITTING_IDLE_PROFILE_NERVOUS_LEFT));
            break;
        case LureContainer::Interaction::ADVANCED_ANIMATION:
            // Any other advanced animation leaves the list empty, so nothing is queued for it.
            if (lure->advancedAnimationName == VMD::ROCKINGHORSE) names = {VMD::ROCKINGHORSE};
            break;
        default: break;
        }
    }
    for (const std::string& n : names) v.anims.InjectAnimationToLoadAsync(n);
}

void VictimMovement::StoreTransformAndReact(InteractiveObjectContainer* lure) {
    if (!lure) return;
    v.anims.InjectAnimationToLoadAsync(
        {VMD::WALKING_LEFT, VMD::WALKING_RIGHT, VMD::WALKING_TOWARDS, VMD::WALKING_AWAY});
    QueueInteractAnimations(lure);
    if (lure->scareOnLure) {
        // A scaring lure makes the victim nervous first and only then stores its spots. No walk is
        // started here; the spots wait for the next CheckLureObjects.
        v.scares.GetNervous(lure->transform().get(), static_cast<int>(lure->scareLevel));
        storeLureObjects.StoreTransform(lure->GetInteractSpots());
        return;
    }
    // A victim running out of the room ignores the lure, and its spots aren't stored for later
    // either.
    if (v.IsRunningOutFromRoom()) return;
    storeLureObjects.StoreTransform(lure->GetInteractSpots());
    // The first test matters when both animators are null, which would otherwise compare as equal
    // and look like a medium scare.
    const bool mediumActive = v.activeAnimator && v.activeAnimator == v.anims.mediumScareAnimator;
    // A sleeping victim or one in a medium scare isn't interrupted. The spots are already stored,
    // so they are found when it next looks for a lure.
    if (v.state != VictimState::SLEEPING && !mediumActive) CheckAssetBundleFinishedThenLure();
}

// Only stores the spots and queues the animations. Unlike StoreTransformAndReact it doesn't make
// the victim act.
void VictimMovement::StoreTransformLowPrio(InteractiveObjectContainer* lure) {
    if (!lure) return;
    QueueInteractAnimations(lure);
    storeLureObjects.StoreTransformLowPrio(lure->GetInteractSpots());
}

void VictimMovement::RemoveTransform(const StoreTransforms::Array& spots) {
    // Kept from before the removal, to tell whether the active target has changed. Removing a lure
    // that is only waiting in the store must not stop the current walk.
    const StoreTransforms::Array before = storeLureObjects.GetActiveTransforms();
    storeLureObjects.RemoveTransform(spots);
    if (before != storeLureObjects.GetActiveTransforms() && v.state == VictimState::DEFAULT && v.walk->IsMoving()) {
        StopMoving();
        // Starts the idle cycle again, which then picks the next lure or a stroll.
        TryIdle();
    }
}

// Gathers the objects that are on, stores the spots of those that lure, and appends to forceLoad
// the animations needed at once. Entries already in forceLoad are kept, and names may appear
// twice.
std::vector<InteractiveObjectContainer*> VictimMovement::StoreTurnedOnInteractiveObjects(
    std::vector<std::string>& forceLoad) {
    std::vector<InteractiveObjectContainer*> objects;
    for (const auto& o : engine::Object::FindObjectsOfType<InteractiveObjectContainer>()) {
        if (!o->enabled() || !o->IsTurnedOn()) continue;
        objects.push_back(o.get());
        if (o->IsLuring()) storeLureObjects.StoreTransform(o->UpdateAndGetInteractSpots());
        const std::string towards = v.anims.GetWalkingTowardsAnimName(), away = v.anims.GetWalkingAwayAnimName();
        if (auto* lure = dynamic_cast<LureContainer*>(o.get())) {
            switch (lure->interaction) {
            case LureContainer::Interaction::SIMPLE_LURE: forceLoad.push_back(VMD::LIGHT_SWITCH); break;
            case LureContainer::Interaction::LOOPING:
                forceLoad.insert(forceLoad.end(), {VMD::WASHING_HANDS_LOOP, towards});
                break;
            case LureContainer::Interaction::DANCE: forceLoad.push_back(VMD::DANCING); break;
            case LureContainer::Interaction::LOW: forceLoad.push_back(VMD::LIGHT_SWITCH_LOW); break;
            case LureContainer::Interaction::SIT:
                forceLoad.insert(forceLoad.end(), {VMD::SITTING_IDLE, towards});
                break;
            case LureContainer::Interaction::SIT_PROFILE:
                forceLoad.insert(forceLoad.end(), {VMD::SITTING_IDLE_PROFILE_LEFT, away, towards});
                break;
            case LureContainer::Interaction::ADVANCED_ANIMATION:
                // This goes by the object's name, so renaming the object would drop these loads.
                if (lure->gameObject()->name() == "Horse") forceLoad.insert(forceLoad.end(), {VMD::ROCKINGHORSE, away});
                break;
            default: break;
            }
        } else {
            forceLoad.insert(forceLoad.end(), {VMD::SLEEP_LOOP, towards});
        }
        // The victim starts inside such an object, so its spots are stored as if it had walked in,
        // which lets it walk out the same way. With a single spot there is no way to retrace. A
        // victim still walking in is left out.
        if (o->onStart == InteractiveObjectContainer::OnStart::INTERACT && v.state != VictimState::WALKING_IN) {
            const auto& spots = o->UpdateAndGetInteractSpots();
            if (spots->size() > 1)
                for (engine::Transform* s : *spots) StoreForBackTrack(XY(s));
            foundInteractiveObjectOnStart = true;
        } else if (o->onStart == InteractiveObjectContainer::OnStart::LURE) {
            forceLoad.insert(forceLoad.end(),
                             {v.anims.GetWalkingLeftAnimName(), v.anims.GetWalkingRightAnimName(), towards, away});
        }
    }
    return objects;
}

// Puts the victim straight onto the object's final spot without a walk. If several objects
// qualify, it ends up at the last one, and Reached is sent for each.
void VictimMovement::GoToTurnedOnInteractiveObjects(const std::vector<InteractiveObjectContainer*>& objects) {
    for (InteractiveObjectContainer* o : objects) {
        if (!o->enabled() || !o->IsTurnedOn() || o->onStart != InteractiveObjectContainer::OnStart::INTERACT) continue;
        engine::Transform* spot = o->GetFinalInteractSpot();
        if (!spot) continue;
        const engine::Vector3 at = spot->position();
        // Only x and y come from the spot. The victim keeps its own z, and InitDepth runs below,
        // after the move.
        v.myTransform->SetPosition({at.x, at.y, v.myTransform->position().z});
        foundInteractiveObjectOnStart = true;
        Messenger::Broadcast<engine::Vector2>(Events::Reached, XY(spot));
        if (v.depthComponent) v.depthComponent->InitDepth();
    }
}

// The order of the list is the way in, which CheckLureObjects reverses. A position already stored
// keeps its first place.
void VictimMovement::StoreForBackTrack(engine::Vector2 position) {
    for (const engine::Vector2& b : backTrackPositions)
        if (SamePosition(b, position)) return;
    backTrackPositions.push_back(position);
}

void VictimMovement::UnloadBackTrack(engine::Vector2 position) {
    // Only the newest position can be removed, so the list shrinks in the reverse of the order it
    // was filled.
    if (!backTrackPositions.empty() && SamePosition(backTrackPositions.back(), position)) backTrackPositions.pop_back();
    // This also runs when the list was empty before the call, so reaching a place with nothing to
    // retrace leads on to the next choice too.
    if (backTrackPositions.empty()) CheckAssetBundleFinishedThenLure();
}

void VictimMovement::WalkDirection(int index, float speed, MoveAnimDelegate again) {
    // A retry from the frame before may come after the mover has stopped. It is dropped here, so a
    // standing victim doesn't begin to walk on the spot.
    if (!(v.walk->IsMoving() || v.backTrack->IsMoving())) return;
    // Index 0 is the walk upwards, the one direction that shifts the light's depth. The others
    // shift it back.
    v.ShiftLightDepth(index == 0);
    // A nervous victim uses the plain walk until its nervous walk is loaded.
    auto animator =
        v.scares.nervous && v.anims.nervousWalkAnimator ? v.anims.nervousWalkAnimator : v.anims.walkAnimator;
    if (!animator) return;
    // When the animator can't show this direction yet, the same call is made again next frame. The
    // active animator changes only once it succeeds.
    if (!animator->AnimateForIndex(index, speed)) TryMoveAnimAgain(again, speed);
    else v.activeAnimator = animator;
}

// Works as WalkDirection does, but heeds the run mover alone and has no nervous variant.
void VictimMovement::RunDirection(int index, float speed, MoveAnimDelegate again) {
    if (!v.run->IsMoving()) return;
    v.ShiftLightDepth(index == 0);
    if (!v.anims.runAnimator) return;
    if (!v.anims.runAnimator->AnimateForIndex(index, speed)) TryMoveAnimAgain(again, speed);
    else v.activeAnimator = v.anims.runAnimator;
}

// The index picks the direction in the animator: 0 up, 1 down, 2 right, 3 left. Walks and runs
// share this order, so a change must be made in both sets.
void VictimMovement::WalkUp(float s) { WalkDirection(0, s, &VictimMovement::WalkUp); }

void VictimMovement::WalkDown(float s) { WalkDirection(1, s, &VictimMovement::WalkDown); }

void VictimMovement::WalkRight(float s) { WalkDirection(2, s, &VictimMovement::WalkRight); }

void VictimMovement::WalkLeft(float s) { WalkDirection(3, s, &VictimMovement::WalkLeft); }

void VictimMovement::RunUp(float s) { RunDirection(0, s, &VictimMovement::RunUp); }

void VictimMovement::RunDown(float s) { RunDirection(1, s, &VictimMovement::RunDown); }

void VictimMovement::RunRight(float s) { RunDirection(2, s, &VictimMovement::RunRight); }

void VictimMovement::RunLeft(float s) { RunDirection(3, s, &VictimMovement::RunLeft); }

void VictimMovement::TryMoveAnimAgain(MoveAnimDelegate again, float speed) {
    // The new number makes older retries out of date. If WalkLeft fails as number 5 and WalkUp
    // then fails as 6 in the same frame, only WalkUp is tried again. Walks and runs share the
    // counter.
    v.StartCoroutine(MoveAnimAgainNextFrame(again, speed, ++moveAnimAgainIndex));
}

engine::Routine VictimMovement::MoveAnimAgainNextFrame(MoveAnimDelegate again, float speed, int index) {
    co_await engine::NextFrame();
    if (index == moveAnimAgainIndex) (this->*again)(speed);
}

// The walk and the way back use the same handlers, so both look alike. The mover calls them with
// its speed whenever it reports a direction.
void VictimMovement::SetWalkMoverActions() {
    for (Move* m : {v.walk.get(), v.backTrack.get()}) {
        if (!m) continue;
        m->MovingDown = [this](float s) { WalkDown(s); };
        m->MovingUp = [this](float s) { WalkUp(s); };
        m->MovingLeft = [this](float s) { WalkLeft(s); };
        m->MovingRight = [this](float s) { WalkRight(s); };
    }
}

void VictimMovement::SetRunMoverActions() {
    if (!v.run) return;
    v.run->MovingDown = [this](float s) { RunDown(s); };
    v.run->MovingUp = [this](float s) { RunUp(s); };
    v.run->MovingLeft = [this](float s) { RunLeft(s); };
    v.run->MovingRight = [this](float s) { RunRight(s); };
}

} // namespace Wispen
