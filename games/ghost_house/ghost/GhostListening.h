// GhostListening: the ghost listening for a newcomer before an automatic walk-in, and the hints it
// shows the child when a victim asks for help. A part of GhostContainer, which owns it; the
// container and its other parts call it.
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

class GAMES_GHOST_HOUSE_API GhostListening {
public:
    explicit GhostListening(GhostContainer& ghost) : v(ghost) {}
    GhostListening(const GhostListening&) = delete;
    GhostListening& operator=(const GhostListening&) = delete;

    void Listen();
    void ResetListen();
    void QueueHintDisplay(bool second);
    void HintStep();

private:
    void BroadcastSpawn();
    engine::Routine ListenEnd();

    GhostContainer& v;
};

} // namespace Wispen
