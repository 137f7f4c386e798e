// GhostRoomMoves: the ghost between rooms. It flies into a door as the switch begins, comes out of
// the next room's door (or the one that leads back), settles in the room, and in the dark attic
// waits hidden until the lamp is lit, then floats into view. A part of GhostContainer, which owns
// it; the container and its other parts call it.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/ContainerPart.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Wispen {

class GhostContainer;

class GAMES_GHOST_HOUSE_API GhostRoomMoves : public ContainerPart<GhostContainer> {
public:
    using ContainerPart::ContainerPart;

    void StartRoomTransition(engine::Vector3 target, float speed);
    void ForceToDoor();
    engine::Routine GlideOutOfDoor(float delay);
    void PreSwitchRoom();
    void PostSwitchedRoom();
    void HideInDarkAttic();
    void EnableGhost();
    void GoIntoView();

private:
};

} // namespace Wispen
