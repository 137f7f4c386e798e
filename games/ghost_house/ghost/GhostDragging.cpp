// GhostDragging: touch, drag, release, bounds, the glide to the boo and peeking out.
#include "games/ghost_house/ghost/GhostDragging.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/kit/TouchInputParser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <limits>

namespace Wispen {

// Handles the ghost under the finger and the moves the game makes for it. A touch scales it up and
// reveals it, a drag moves it through the movement component and runs the move hooks, and a
// release restores its scale and may send it peeking out of cover. Forced moves share that
// component with the drag, so the flags and forced tilt or depth left by one must be cleared by
// the next. The clamps and SetMovementBounds use the same insets, which keeps sent and dragged
// positions consistent.
void GhostDragging::SetMaxScale(const VirtualTouch::VTouchPtr&) {
    if (v.scaleOnTouch) v.scaleOnTouch->SetScale(v.touchScale);
    v.StopCoroutine("SetHoldScaleDelayed");
    v.StartCoroutine("SetHoldScaleDelayed", SetHoldScaleDelayed());
    v.hiding.ShowGhost();
}

// With the defaults the ghost stays at 1.12 for 0.2 seconds and then settles to 1.05. It is
// started by name so that a new touch or a release can cancel the wait.
engine::Routine GhostDragging::SetHoldScaleDelayed() {
    co_await engine::WaitForSeconds(v.scaleBounceTime);
    if (v.scaleOnTouch) v.scaleOnTouch->SetScale(v.holdScale);
}

void GhostDragging::TryMove(const VirtualTouch::VTouchPtr& touch) {
    // A move the component refuses changes nothing here: the ghost does not count as dragged and
    // no hooks run.
    if (!v.movementComponent || !v.movementComponent->TryMove(touch)) return;
    v.m_Dragged = true;
    // Dragging out of the spotted animation frees the busy flag at once, without waiting for the
    // animation to end.
    if (v.IsActive(v.spottedAnimator.get())) v.animationBusy = false;
    // The drag takes over from a boo or a peek, so the forced depth and the forced tilt they left
    // behind are dropped.
    StopForcingDepth();
    if (v.tiltGhost) v.tiltGhost->StopForceTilt();
    v.RunMoveHooks(touch);
}

void GhostDragging::ReleaseGhost(const VirtualTouch::VTouchPtr& touch) {
    // Must come before PeekOut, which does nothing while the ghost counts as dragged.
    v.m_Dragged = false;
    Messenger::Broadcast<VirtualTouch::VTouchPtr>(Events::ReleaseGhost, touch);
    PeekOut();
    // Without this, a release 0.1 seconds after the touch would reset the scale, and the pending
    // routine would then enlarge the ghost to its hold size with no finger on it.
    v.StopCoroutine("SetHoldScaleDelayed");
    if (v.scaleOnTouch) v.scaleOnTouch->SetScale(v.defaultScale);
}

void GhostDragging::ForceReleaseGhost() {
    v.m_Dragged = false;
    Messenger::Broadcast(Events::GhostForceReleased);
}

void GhostDragging::ForceReleaseTouch() {
    if (v.touchInputParser) v.touchInputParser->ForceRelease();
    v.m_Dragged = false;
}

void GhostDragging::StopForcingDepth() {
    // In a hallway the forced depth is left as it is.
    if (v.depthComponent && !RoomsHandler::IsHallwayName(RoomsHandler::CurrentRoomName()))
        v.depthComponent->StopForcingDepth();
}

void GhostDragging::PeekOut() {
    if (v.transitioning || v.m_Dragged || !v.depthComponent || !v.checkVisibilityArea) return;
    DepthHandler* h = v.depthComponent->GetOrigoBehindHandler();
    if (!h || !v.depthComponent->IsOrigoBehindOther() || h->IsTransparent()) return;
    CBArea* area = h->GetAreaTest();
    // Peeking is only for a ghost whose check area is covered completely; if part of it already
    // shows, it stays put.
    if (!area || !area->myTransform || !area->OverlapsCompletely(*v.checkVisibilityArea)) return;
    const engine::Vector3 g = v.myTransform->position();
    const engine::Vector2 points[3] = {area->GetLeft(), area->GetRight(), area->GetTop()};
    int best = 0;
    float bestD = std::numeric_limits<float>::max();
    // Squared distances are enough for comparing. The strict test lets the earlier point win a
    // tie, in the order left, right, top. With the ghost at (0, 0), left (-1, 0), right (2, 0) and
    // top (0, 1.5) give 1, 4 and 2.25, so left wins.
    for (int i = 0; i < 3; ++i) {
        const float dx = points[i].x - g.x, dy = points[i].y - g.y;
        const float d = dx * dx + dy * dy;
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    const engine::Vector2 p = points[best];
    if (best == 0) {
        v.tiltGhost->TiltSmooth(v.tiltMax);
        // The origin stops 0.6 inside the edge, at -0.4 for an edge at -1, and the wider figure
        // sticks out past it. ForceMovePos is called directly because MoveSmoothToPos would cancel
        // the tilt just set.
        v.movementComponent->ForceMovePos({p.x + v.peekOffSet, p.y, g.z}, v.moveSpeed);
    } else if (best == 1) {
        v.tiltGhost->TiltSmooth(-v.tiltMax);
        v.movementComponent->ForceMovePos({p.x - v.peekOffSet, p.y, g.z}, v.moveSpeed);
    } else {
        MoveSmoothToPos({p.x, p.y - v.peekOffSet, g.z}, v.moveSpeed);
    }
}

void GhostDragging::MoveSmoothToPos(engine::Vector3 target, float speed) {
    if (v.tiltGhost) v.tiltGhost->StopForceTilt();
    if (v.movementComponent) v.movementComponent->ForceMovePos(target, speed);
}

namespace {
// Clamps the origin into the view from `lo` to `hi` less the ghost's insets (no clamp on an axis
// whose insets leave no room).
engine::Vector3 InsetClamp(const GhostContainer& v, engine::Vector3 p, engine::Vector2 lo, engine::Vector2 hi) {
    // For a view from (-5, -3) to (5, 3) the origin may stand between -3.75 and 3.75 across and
    // between -2.2 and 0.2 up, so (5, 2) becomes (3.75, 0.2). The z value passes through.
    const float left = lo.x + v.insetLeft, right = hi.x - v.insetRight;
    const float bottom = lo.y + v.insetBottom, top = hi.y - v.insetTop;
    // std::clamp needs its low limit not above its high one. A view 2 wide would give 0.25 and
    // -0.25, so x is then left unchanged.
    if (left <= right) p.x = std::clamp(p.x, left, right);
    if (bottom <= top) p.y = std::clamp(p.y, bottom, top);
    return p;
}
} // namespace

engine::Vector3 GhostDragging::ClampPositionInScreen(engine::Vector3 p) const {
    // (the edges themselves, for the origin, left half the ghost out of view)
    return InsetClamp(v, p, {v.screenBounds.x, v.screenBottom}, {v.rightCameraEdge, v.screenBounds.y});
}

engine::Vector3 GhostDragging::ClampPositionInView(engine::Vector3 p) const {
    auto cam = engine::Camera::main();
    if (!cam) return p;
    const engine::Vector3 a = cam->ViewportToWorldPoint({0, 0, 0}), b = cam->ViewportToWorldPoint({1, 1, 1});
    return InsetClamp(v, p, {a.x, a.y}, {b.x, b.y});
}

void GhostDragging::DoMoveToBooPosition() {
    // Set before the search, so a ghost that finds no boo position and stays where it is still
    // counts as booing until its After method runs.
    v.isBooing = true;
    const engine::Vector3 g = v.myTransform->position();
    engine::Ref<engine::GameObject> nearest;
    float best = std::numeric_limits<float>::max();
    for (auto& go : engine::GameObject::FindGameObjectsWithTag("BooPosition")) {
        const engine::Vector3 d = go->transform()->position() - g;
        const float dist = d.x * d.x + d.y * d.y + d.z * d.z;
        if (dist < best) {
            best = dist;
            nearest = go;
        }
    }
    // A room without a boo position: the ghost boos where it is.
    if (!nearest) return;
    // Only x and y come from the boo position, clamped to keep the figure in view; the ghost keeps
    // its own z.
    const engine::Vector3 p = ClampPositionInScreen(nearest->transform()->position());
    // A glide out of a door that is still running is stopped first, so that it cannot compete with
    // this move.
    v.StopCoroutine("GlideOutOfDoor");
    MoveSmoothToPos({p.x, p.y, g.z}, 10);
}

void GhostDragging::SetMovementBounds() {
    if (!v.movementComponent) return;
    auto cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 a = cam->ViewportToWorldPoint({0, 0, 0}), b = cam->ViewportToWorldPoint({1, 1, 1});
    const std::string room = RoomsHandler::CurrentRoomName();
    auto bound = engine::GameObject::FindWithTag("GhostBound");
    if (room == RoomsHandler::ATTIC) {
        // No right bound (the view pans on); the left and bottom ones keep the ghost in view.
        if (bound) v.movementComponent->SetMaxY(bound->transform()->position().y);
        v.movementComponent->SetMaxX(std::numeric_limits<float>::max());
        v.movementComponent->SetMinX(a.x + v.insetLeft);
        v.movementComponent->SetMinY(a.y + v.insetBottom);
    } else if (room == RoomsHandler::CLOSET) {
        // Only the left limit is set in this room; the component's other limits are not touched
        // here.
        if (bound) v.movementComponent->SetMinX(bound->transform()->position().x);
    } else if (room == RoomsHandler::STAIRS_EAST) {
        // The marker object decides the right limit when there is one; otherwise the inset view
        // edge does.
        v.movementComponent->SetMaxX(bound ? bound->transform()->position().x : b.x - v.insetRight);
        v.movementComponent->SetMinX(a.x + v.insetLeft);
        v.movementComponent->SetMinY(a.y + v.insetBottom);
        v.movementComponent->SetMaxY(b.y - v.insetTop);
    } else {
        v.movementComponent->SetMinX(a.x + v.insetLeft);
        v.movementComponent->SetMaxX(b.x - v.insetRight);
        v.movementComponent->SetMinY(a.y + v.insetBottom);
        v.movementComponent->SetMaxY(b.y - v.insetTop);
    }
}

} // namespace Wispen
