// VictimHints: the help a victim gives the child. Once the victim is in view, the first hint comes
// after its helper time and the second after one and a half times as long (each once a run of the
// app); in the attic it walks the child through the tutorial to its spot. A part of
// VictimContainer, which owns it.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/ContainerPart.h"

#include "engine/core/Routine.h"

namespace Wispen {

class VictimContainer;

class GAMES_GHOST_HOUSE_API VictimHints : public ContainerPart<VictimContainer> {
public:
    using ContainerPart::ContainerPart;

    void StartHelpTimers();
    void GoToTutorialPoint();

private:
    engine::Routine StartFirstHintTimerOnceVisible();
    engine::Routine StartSecondHintTimerOnceVisible();
    engine::Routine DisplayHelpAfterTime(float factor);
    engine::Routine WaitForTutorialThreshold();
};

} // namespace Wispen
