// ChangeCrossBreedButton: the cross-breed station's round button that steps the partner on to the
// next kind the child has found (CrossBreedController::ToggleCrossBreedPlant). A world button of
// the game core (BasicButton): it fires when a finger that came down on its collider lifts, and the
// station takes the step only while it waits for a partner.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/kit/BasicButton.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API ChangeCrossBreedButton : public BasicButton {
public:
    ChangeCrossBreedButton() { priortyLevel = 1; }
    void OnTap() override;
    // Taps the station took (refused ones not counted).
    int taps() const { return _taps; }

private:
    int _taps = 0;
};

} // namespace Gruvio
