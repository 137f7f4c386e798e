// GhostHiding: hot spots, showing again, being spotted and the snake's scare.
#include "games/ghost_house/ghost/GhostHiding.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/Food.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/ghost/GhostEvents.h"
#include "games/ghost_house/ghost/internal/GhostRenderers.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/kit/TouchInputParser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace Wispen {

void GhostHiding::GoToHotSpot(engine::Transform* spot, bool tutorial) {
    if (!spot) return;
    v.listenReady = false;
    v.LockTouch(true);
    // A timer left over from a recent ShowGhost would otherwise set isHidden back to false during
    // the flight.
    v.StopCoroutine("SetHiddenFalseDelayed");
    v.isHidden = true;
    v.m_Dragged = false;
    if (v.depthComponent) v.depthComponent->ForceToAbsoluteFront();
    v.dragging.MoveSmoothToPos(spot->position(), v.moveSpeed);
    hotSpotTransform = spot;
    tutorialHotSpot = tutorial;
    // A second hot spot within the 0.3 seconds starts the wait afresh instead of letting the first
    // one end early.
    v.StopCoroutine("HideRendererDelayed");
    v.StartCoroutine("HideRendererDelayed", HideRendererDelayed(0.3f));
}

engine::Routine GhostHiding::HideRendererDelayed(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // In the tutorial's hot spot the touch lock from GoToHotSpot stays on.
    if (!tutorialHotSpot) v.LockTouch(false);
    if (v.hideGhost) v.hideGhost->Hide(GhostRenderers::Of(*v.gameObject()));
    if (v.touchInputParser) v.touchInputParser->overrideOtherTouches = false;
    // The spot's position is read again after the wait, so the ghost ends exactly on it even if
    // the spot moved or the flight was not over.
    if (hotSpotTransform) v.PlaceAt(hotSpotTransform->position());
    const engine::Vector3 p = v.myTransform->position();
    Messenger::Broadcast<engine::Vector2>(Events::ReachedHotSpot, {p.x, p.y});
    v.listenReady = true;
}

// The renderers come back at once, while isHidden clears 0.1 seconds later through the named
// timer, which GoToHotSpot and HideInDarkAttic can still cancel.
void GhostHiding::ShowGhost() {
    if (!v.isHidden) return;
    v.StopCoroutine("SetHiddenFalseDelayed");
    v.StartCoroutine("SetHiddenFalseDelayed", SetHiddenFalseDelayed());
    if (v.touchInputParser) v.touchInputParser->overrideOtherTouches = true;
    SwitchRenderers(true);
    Messenger::Broadcast(Events::ShowGhost);
    if (!FoodContainer::touchingFoods.empty()) v.food.OpenMouth();
}

engine::Routine GhostHiding::SetHiddenFalseDelayed() {
    co_await engine::WaitForSeconds(0.1f);
    v.isHidden = false;
}

void GhostHiding::SwitchRenderers(bool on) {
    for (auto& r : GhostRenderers::Of(*v.gameObject())) r->SetEnabled(on);
}

// Holds the ghost for the greeting: the touch lock, inputBusy, the movement ban and m_Greeted set
// here are all undone in PostSpot, so a greeting has to end in MoveToPostSpotPosition.
void GhostHiding::CheckVisibleWhenSpotted() {
    if (!v.IsVisible() || v.isBooing || v.transitioning || v.eating) return;
    v.boos.AnimateSpotted();
    v.m_Greeted = true;
    Messenger::Broadcast(GhostEvents::GhostSpotted);
    v.dragging.ForceReleaseTouch();
    v.LockTouch(true);
    VirtualTouch::inputBusy = true;
    if (v.movementComponent) v.movementComponent->movementAllowed = false;
}

// The forced front depth lasts until the end of PostSpot. Without a spot the ghost comes to the
// front but stays where it is.
void GhostHiding::GetSpotted(engine::Transform* spot) {
    if (v.depthComponent) v.depthComponent->ForceToAbsoluteFront();
    if (spot) v.dragging.MoveSmoothToPos(spot->position(), 10);
}

void GhostHiding::MoveToPostSpotPosition(engine::Transform* spot, float delay) {
    v.StartCoroutine(PostSpot(spot, delay));
}

engine::Routine GhostHiding::PostSpot(engine::Transform* spot, float delay) {
    // (the spot is a victim's; it may go while the ghost waits)
    const bool hasSpot = spot != nullptr;
    const engine::Vector3 at = hasSpot ? spot->position() : v.myTransform->position();
    // Only three quarters of the delay is waited before the ghost moves off: a delay of 2 gives
    // 1.5 seconds.
    co_await engine::WaitForSeconds(0.75f * delay);
    if (hasSpot) {
        // A spot partly off the screen is pulled back inside, and the ghost keeps its own z.
        // Without a spot it does not move, but control is still handed back below.
        const engine::Vector3 p = v.dragging.ClampPositionInScreen(at);
        v.dragging.MoveSmoothToPos({p.x, p.y, v.myTransform->position().z}, v.moveOutOfGreetSpeed);
    }
    if (v.movementComponent) v.movementComponent->movementAllowed = true;
    v.LockTouch(false);
    VirtualTouch::inputBusy = false;
    v.m_Greeted = false;
    // Touch and movement are already free during this second wait; AfterSpotted and the release of
    // the depth come after it.
    co_await engine::WaitForSeconds(v.afterSpotDisableButtonDelay);
    Messenger::Broadcast(GhostEvents::AfterSpotted);
    v.dragging.StopForcingDepth();
}

// Touch stays locked for the delay plus returnAfterSnakeScareTime plus one second: with 0.5 and 3
// that makes 4.5 seconds.
void GhostHiding::GetRektBySnake(engine::Vector3 target, float delay) {
    v.LockTouch(true);
    v.StartCoroutine(SnakeRoutine(target, delay));
}

engine::Routine GhostHiding::SnakeRoutine(engine::Vector3 target, float delay) {
    co_await engine::WaitForSeconds(delay);
    v.dragging.MoveSmoothToPos(target, v.scaredBySnakeSpeed);
    // GlideOutOfDoor appends "Finish" to this name after its own wait, so the ghost comes back to
    // the object "Closet.RightFinish".
    v.moveToTransformName = "Closet.Right";
    v.StopCoroutine("GlideOutOfDoor");
    v.StartCoroutine("GlideOutOfDoor", v.roomMoves.GlideOutOfDoor(v.returnAfterSnakeScareTime));
    // One second longer than the glide's wait, so the ghost is on its way back before it can be
    // touched again.
    co_await engine::WaitForSeconds(v.returnAfterSnakeScareTime + 1);
    v.LockTouch(false);
}

} // namespace Wispen
