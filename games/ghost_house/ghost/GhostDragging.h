// GhostDragging: the ghost in the child's hand. It grows at a touch and settles to its hold size,
// follows the drag (the doors' and hiding places' hooks see each step), is let go or forced to let
// go, keeps inside the view's bounds, glides to where it boos from, and peeks out from behind what
// covers it. A part of GhostContainer, which owns it; the container and its other parts call it.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/ContainerPart.h"
#include "games/ghost_house/kit/VirtualTouch.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Wispen {

class GhostContainer;

class GAMES_GHOST_HOUSE_API GhostDragging : public ContainerPart<GhostContainer> {
public:
    using ContainerPart::ContainerPart;

    void SetMaxScale(const VirtualTouch::VTouchPtr& touch);
    void TryMove(const VirtualTouch::VTouchPtr& touch);
    void ReleaseGhost(const VirtualTouch::VTouchPtr& touch);
    void ForceReleaseGhost();
    void ForceReleaseTouch();
    void StopForcingDepth();
    void PeekOut();
    void MoveSmoothToPos(engine::Vector3 target, float speed);
    // Where the ghost's origin may stand for the whole figure to be in the room's rest view (the
    // drag's bounds): the places the game sends it to are clamped here.
    engine::Vector3 ClampPositionInScreen(engine::Vector3 p) const;
    // The same for the main camera's view as it stands now (the attic's, panned on).
    engine::Vector3 ClampPositionInView(engine::Vector3 p) const;
    void DoMoveToBooPosition();
    void SetMovementBounds();

private:
    engine::Routine SetHoldScaleDelayed();
};

} // namespace Wispen
