// GhostListening: the ghost listening for a newcomer before an automatic walk-in, and the hints it
// shows the child when a victim asks for help. A part of GhostContainer, which owns it; the
// container and its other parts call it.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/ContainerPart.h"

#include "engine/core/Routine.h"

namespace Wispen {

class GhostContainer;

class GAMES_GHOST_HOUSE_API GhostListening : public ContainerPart<GhostContainer> {
public:
    using ContainerPart::ContainerPart;

    void Listen();
    void ResetListen();
    void QueueHintDisplay(bool second);
    void HintStep();

private:
    void BroadcastSpawn();
    engine::Routine ListenEnd();
};

} // namespace Wispen
