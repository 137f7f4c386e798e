// PerformCrossBreedButton: the cross-breed station's round button that starts the machine, as a
// full pull of the lever does (CrossBreedController::CrossBreedLeverPulled). A world button of the
// game core (BasicButton): it fires when a finger that came down on its collider lifts. A tap
// during a partner's switch waits for the switch's end; once the machine runs, taps are refused.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/kit/BasicButton.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API PerformCrossBreedButton : public BasicButton {
public:
    PerformCrossBreedButton() { priortyLevel = 1; }
    void OnTap() override;
    // Taps the station took (refused ones not counted).
    int taps() const { return _taps; }

private:
    int _taps = 0;
};

} // namespace Gruvio
