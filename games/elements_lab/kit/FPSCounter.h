// FPSCounter: the lab's developer frame-rate readout, the games' shared one
// (games/kit/scene/FPSCounter.h): a readout before any frame reads not-a-number, and it draws
// itself on the developer overlay.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/scene/FPSCounter.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API FPSCounter : public GamesKit::FPSCounter {
public:
    FPSCounter() { policy.overlayWindow = "Elements lab frame rate"; }
};

} // namespace Zintra
