// GhostHiding: the ghost hiding and being found. It flies into a hot spot and hides there until
// shown again, is spotted and greeted by a victim (and held until the greeting ends), and is chased
// off by the snake for a while. A part of GhostContainer, which owns it; the container and its
// other parts call it.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/ContainerPart.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace Wispen {

class GhostContainer;

class GAMES_GHOST_HOUSE_API GhostHiding : public ContainerPart<GhostContainer> {
public:
    using ContainerPart::ContainerPart;

    void GoToHotSpot(engine::Transform* spot, bool tutorial);
    void ShowGhost();
    void CheckVisibleWhenSpotted();
    void GetSpotted(engine::Transform* spot);
    void MoveToPostSpotPosition(engine::Transform* spot, float delay);
    void GetRektBySnake(engine::Vector3 target, float delay);

private:
    engine::Routine HideRendererDelayed(float seconds);
    engine::Routine SetHiddenFalseDelayed();
    void SwitchRenderers(bool on);
    engine::Routine PostSpot(engine::Transform* spot, float delay);
    engine::Routine SnakeRoutine(engine::Vector3 target, float delay);

    // The hot spot the ghost is in, and whether it is the tutorial's.
    engine::Transform* hotSpotTransform = nullptr;
    bool tutorialHotSpot = false;
};

} // namespace Wispen
