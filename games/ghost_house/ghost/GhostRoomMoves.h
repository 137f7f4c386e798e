// GhostRoomMoves: the ghost between rooms. It flies into a door as the switch begins, comes out of
// the next room's door (or the one that leads back), settles in the room, and in the dark attic
// waits hidden until the lamp is lit, then floats into view. A part of GhostContainer, which owns
// it; the container and its other parts call it.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/kit/VirtualTouch.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class Transform;
}

namespace Wispen {

class GhostContainer;
enum class FoodType;

class GAMES_GHOST_HOUSE_API GhostRoomMoves {
public:
    explicit GhostRoomMoves(GhostContainer& ghost) : v(ghost) {}
    GhostRoomMoves(const GhostRoomMoves&) = delete;
    GhostRoomMoves& operator=(const GhostRoomMoves&) = delete;

    void StartRoomTransition(engine::Vector3 target, float speed);
    void ForceToDoor();
    engine::Routine GlideOutOfDoor(float delay);
    void PreSwitchRoom();
    void PostSwitchedRoom();
    void HideInDarkAttic();
    void EnableGhost();
    void GoIntoView();

private:
    GhostContainer& v;
};

} // namespace Wispen
