// GhostBoos: the three boos and their follow-ups, being spotted and the cheer.
#include "games/ghost_house/ghost/GhostBoos.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/ghost/GhostEvents.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/kit/DeviceMemory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace Wispen {

// Turns a boo press into a small, medium or large boo and then leads the ghost back to idle. Each
// path glides to a boo position, which also sets isBooing, stores an After method as the
// post-animation callback and only then starts its player. The After methods clear isBooing and
// replace that callback before they start anything else, because it stays set and would run again.
// Spotting and cheering use the same callback slot, so whichever starts last decides what follows.
void GhostBoos::OnBooButtonPressed(bool isVictim) {
    if (!v.m_SetUp) return;
    if (!isVictim) {
        v.dragging.DoMoveToBooPosition();
        v.LockTouch(true);
        Messenger::Broadcast<engine::Transform*>(GhostEvents::SmallBoo, v.myTransform);
        v.PostAnimationDelegate = [this] { AfterDistantBoo(); };
        v.StartCoroutine(
            v.Delayed(v.smallBooInactivateButtonTime, [] { Messenger::Broadcast(GhostEvents::SmallBooFinished); }));
        v.StartAnimationCoroutine(v.booSmallAnimator.get(), true);
        return;
    }
    // Out of scare range the press ends here, before isBooing, the depth or the touch lock has
    // changed.
    if (!v.containsScareRect || !v.containsScareRect->Contains()) return;
    const std::string room = RoomsHandler::CurrentRoomName();
    const bool corridor = RoomsHandler::IsHallwayName(room);
    if (RoomsHandler::IsNormalRoomName(room) && v.depthComponent) v.depthComponent->ForceToAbsoluteFront();
    // A power-up turns a visible ghost's boo into a large one, except in a hallway: with PLUM in
    // plain sight a normal room gives the large boo, a hallway the medium one. The medium path
    // leaves foodstate alone, so the power-up survives it.
    if ((v.IsVisible() && v.foodstate == FoodType::NONE) || corridor) {
        Messenger::Broadcast(GhostEvents::VisibleBigBoo);
        v.dragging.DoMoveToBooPosition();
        v.hiding.ShowGhost();
        v.PostAnimationDelegate = [this] { AfterMediumBoo(); };
        v.StartAnimationCoroutine(v.booMediumAnimator.get(), true);
        return;
    }
    Messenger::Broadcast(Events::HiddenBigBoo);
    v.dragging.DoMoveToBooPosition();
    v.LockTouch(true);
    v.hiding.ShowGhost();
    AnimateBigBoo();
}

void GhostBoos::AnimateBigBoo() {
    v.PostAnimationDelegate = [this] { AfterBigBoo(); };
    if (RoomsHandler::CurrentRoomName() != RoomsHandler::ATTIC) v.hintDisplayQueued = false;
    // The particles, the burst and the choice of player all read foodstate, so it is reset to NONE
    // only at the end.
    v.food.SwitchParticles(v.foodstate, false);
    if (v.foodstate == FoodType::SODA && v.bubbleBurstParticles) {
        v.bubbleBurstParticles->gameObject()->SetActive(true);
        v.bubbleBurstParticles->Play();
    }
    Messenger::Broadcast(GhostEvents::KillMusic);
    AnimateQueued* player = v.booBigAnimator.get();
    if (v.foodstate != FoodType::NONE) {
        // A power-up with no player of its own falls back to the plain large boo.
        auto it = v.booAnimatorDictionary.find(v.foodstate);
        if (it != v.booAnimatorDictionary.end() && it->second) player = it->second;
    }
    v.StartAnimationCoroutine(player, true);
    v.foodstate = FoodType::NONE;
}

void GhostBoos::AfterDistantBoo() {
    v.isBooing = false;
    v.PostAnimationDelegate = nullptr;
    // The snake's reaction unlocks the touch; with no snake in the room nothing would.
    if (!engine::GameObject::FindWithTag("Snake")) v.LockTouch(false);
    v.AnimateIdle();
}

void GhostBoos::AfterMediumBoo() {
    v.isBooing = false;
    // Undoes the ForceToAbsoluteFront of the press, so furniture can cover the ghost again.
    v.dragging.StopForcingDepth();
    v.PostAnimationDelegate = nullptr;
    if (DeviceMemory::isLow) return;
    v.PostAnimationDelegate = [this] { v.AnimateIdle(); };
    v.StartAnimationCoroutine(v.afterMediumBooAnimator.get(), false);
}

void GhostBoos::AfterBigBoo() {
    v.isBooing = false;
    v.dragging.StopForcingDepth();
    v.PostAnimationDelegate = nullptr;
    if (DeviceMemory::isLow) return;
    v.PostAnimationDelegate = [this] { v.AnimateIdle(); };
    v.StartAnimationCoroutine(v.afterBigBooAnimator.get(), false);
}

void GhostBoos::AnimateSpotted() {
    v.PostAnimationDelegate = [this] { v.AnimateIdle(); };
    v.StartAnimationCoroutine(v.spottedAnimator.get(), false);
}

void GhostBoos::AnimateSuccess() {
    // A cheer never cuts into a running animation, whose callback it would otherwise overwrite.
    if (v.animationBusy || !v.successAnimator) return;
    v.PostAnimationDelegate = [this] { v.AnimateIdle(); };
    v.StartAnimationCoroutine(v.successAnimator.get(), false);
}

void GhostBoos::AddScaredVictim(const std::string& victimName) {
    if (RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC) return;
    // Each name is kept once, however often that victim is scared.
    if (std::find(v.scaredVictims.begin(), v.scaredVictims.end(), victimName) == v.scaredVictims.end())
        v.scaredVictims.push_back(victimName);
}

} // namespace Wispen
