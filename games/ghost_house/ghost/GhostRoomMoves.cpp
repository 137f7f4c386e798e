// GhostRoomMoves: doors, room switches and the dark attic.
#include "games/ghost_house/ghost/GhostRoomMoves.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/Food.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/ghost/internal/GhostRenderers.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/RoomCameras.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/DepthHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Wispen {

// While transitioning is set the ghost can neither eat nor be spotted; ForceToDoor or
// PostSwitchedRoom ends that state.
void GhostRoomMoves::StartRoomTransition(engine::Vector3 target, float speed) {
    v.transitioning = true;
    v.listenReady = false;
    v.m_Dragged = false;
    if (v.depthComponent) v.depthComponent->InitDepth();
    v.dragging.MoveSmoothToPos(target, speed);
}

// Puts the ghost at the named arrival point and lets it glide out after afterFadeDelay. The flags
// are reset before the name is looked up, so a missing arrival point does not leave the ghost in
// transition.
void GhostRoomMoves::ForceToDoor() {
    if (!v.moveToDoor) return;
    v.transitioning = false;
    v.listenReady = true;
    if (v.moveToTransformName.empty()) return;
    auto at = engine::GameObject::Find(v.moveToTransformName);
    if (!at) return;
    v.PlaceAt(at->transform()->position());
    v.StopCoroutine("GlideOutOfDoor");
    v.StartCoroutine("GlideOutOfDoor", GlideOutOfDoor(v.afterFadeDelay));
}

// The name is read after the wait, so whatever moveToTransformName holds by then decides:
// "Closet.Right" leads to "Closet.RightFinish". If no such object exists, the ghost stays put.
engine::Routine GhostRoomMoves::GlideOutOfDoor(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (auto finish = engine::GameObject::Find(v.moveToTransformName + "Finish"))
        v.dragging.MoveSmoothToPos(finish->transform()->position(), v.doorTransitionSpeed);
}

void GhostRoomMoves::PreSwitchRoom() {
    v.booBigAnimator.reset();
    v.successAnimator.reset();
    // activeAnimator does not own its player and may point to one of the two just destroyed. It is
    // only compared by address with the players still held, and cleared if none matches. A player
    // added to BuildPlayers has to join this list, or it would be forgotten here while it plays.
    if (v.activeAnimator && v.activeAnimator != v.idleAnimator.get()) {
        // (a dropped player is never the one to finish)
        bool stillOwned = false;
        for (auto* p :
             {v.giggleAnimator.get(), v.booSmallAnimator.get(), v.booMediumAnimator.get(), v.spottedAnimator.get(),
              v.openMouthAnimatorStart.get(), v.openMouthAnimatorLoop.get(), v.afterMediumBooAnimator.get(),
              v.afterBigBooAnimator.get(), v.eatPlumAnimator.get(), v.eatChiliAnimator.get(), v.eatSodaAnimator.get(),
              v.plumBooAnimator.get(), v.chiliBooAnimator.get(), v.soapBooAnimator.get(), v.listenAnimator.get(),
              v.listenEndAnimator.get()})
            stillOwned |= p == v.activeAnimator;
        if (!stillOwned) v.activeAnimator = nullptr;
    }
    // Only the particles stop; foodstate is kept.
    v.food.SwitchParticles(v.foodstate, false);
}

// Settles the ghost in the new room. EnableGhost also calls it without a room switch, so players
// that are still there are not loaded again.
void GhostRoomMoves::PostSwitchedRoom() {
    if (!v.m_SetUp) return;
    if (v.ghostAnimInstance) {
        if (!v.booBigAnimator)
            v.booBigAnimator =
                v.TestLoadAnim(v.ghostAnimInstance->booBigAnimations, v.ghostAnimInstance->booBigAnimStrings);
        if (!v.successAnimator)
            v.successAnimator =
                v.TestLoadAnim(v.ghostAnimInstance->successAnimations, v.ghostAnimInstance->successAnimStrings);
    }
    const std::string room = RoomsHandler::CurrentRoomName();
    if (v.depthComponent) {
        // The east stairs and the hallways hold the ghost at a fixed depth; any other room
        // releases it.
        if (room == RoomsHandler::STAIRS_EAST) v.depthComponent->ForceToValue(-2.2f);
        else if (RoomsHandler::IsHallwayName(room)) v.depthComponent->ForceToValue(-1.8f);
        else v.depthComponent->StopForcingDepth();
    }
    v.dragging.SetMovementBounds();
    // The food that opened the mouth is gone, so the mouth loop is given up. Without clearing
    // animationBusy, AnimateIdle would return at once.
    if (FoodContainer::touchingFoods.empty() &&
        (v.IsActive(v.openMouthAnimatorStart.get()) || v.IsActive(v.openMouthAnimatorLoop.get()))) {
        v.animationBusy = false;
        v.AnimateIdle();
    }
    if (RoomsHandler::sessionEnding && RoomsHandler::IsNormalRoomName(room)) v.SessionEnd();
    v.listenReady = true;
    // Out of the door that leads back to the room it came from, when the door named no arrival.
    if (!v.cameFrom.empty() && (v.moveToTransformName.empty() || !engine::GameObject::Find(v.moveToTransformName))) {
        if (CRoom* r = RoomsHandler::GetCurrentRoom()) {
            for (auto& door : r->GetComponentsInChildren<DoorContainer>()) {
                if (door->levelToLoad != v.cameFrom) continue;
                const engine::Vector3 d = door->transform()->position();
                // Places the ghost 2.2 units from the door towards the middle: a door at x = 5
                // gives 2.8, one at x = -5 gives -2.8.
                const float inward = d.x > 0 ? -2.2f : 2.2f;
                v.PlaceAt({d.x + inward, -1.2f, v.myTransform->position().z});
            }
        }
    }
    // Used for one arrival only, so a later call does not move the ghost back to this door.
    v.cameFrom.clear();
    DoorContainer::switching = false;
    v.transitioning = false;
}

// Hides the ghost on the spot, with no flight. The pending show timer is stopped so that it cannot
// clear isHidden afterwards; EnableGhost reverses all this.
void GhostRoomMoves::HideInDarkAttic() {
    for (auto& r : GhostRenderers::Of(*v.gameObject())) r->SetEnabled(false);
    v.StopCoroutine("SetHiddenFalseDelayed");
    v.isHidden = true;
    v.LockTouch(true);
}

void GhostRoomMoves::EnableGhost() {
    v.hiding.ShowGhost();
    v.LockTouch(false);
    PostSwitchedRoom();
}

void GhostRoomMoves::GoIntoView() {
    // Registered once, or every further call would add another listener and one victim leaving
    // would start several success animations.
    if (!v.hasLeftScreenListener) {
        v.AddListener<std::string>(Events::VictimLeftScreen, [this](std::string) { v.boos.AnimateSuccess(); });
        v.hasLeftScreenListener = true;
    }
    auto cam = engine::Camera::main();
    auto renderers = GhostRenderers::Of(*v.gameObject());
    const engine::Vector3 at = v.myTransform->position();
    // The default target, used when the ghost is out of view or when there is no camera or
    // renderer to measure with.
    engine::Vector3 to{AtticCameraContainer::moveToX, 0, at.z};
    if (cam && !renderers.empty()) {
        // Viewport coordinates run from 0 to 1 across the screen, and the first renderer stands
        // for the whole ghost. With y in range, x from 0.2 to 0.4 is wholly in view and nothing
        // happens; -0.1 to 0.2 is partly in view and gets clamped; 1.2 to 1.5 is outside and takes
        // the default target.
        const engine::Bounds b = renderers.front()->bounds();
        const engine::Vector3 lo = cam->WorldToViewportPoint(b.min()), hi = cam->WorldToViewportPoint(b.max());
        if (lo.x >= 0 && hi.x <= 1 && lo.y >= 0 && hi.y <= 1) return;
        // Partly in view, it floats in just far enough to be seen whole; out of view, to the middle.
        if (hi.x >= 0 && lo.x <= 1 && hi.y >= 0 && lo.y <= 1) to = v.dragging.ClampPositionInView(at);
    }
    v.hiding.ShowGhost();
    v.dragging.MoveSmoothToPos(to, v.moveSpeed);
}

} // namespace Wispen
