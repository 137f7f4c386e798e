// The perform button's tap (see the header).
#include "games/plant_lab/scenes/PerformCrossBreedButton.h"

#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/scenes/CrossBreedStation.h"

namespace Gruvio {

void PerformCrossBreedButton::OnTap() {
    auto station = CrossBreedController::Current();
    // One cross-breeding a visit: once the machine runs a tap starts nothing more.
    if (!station || !station->IsSelectingPlant()) return;
    ++_taps;
    if (auto hub = AudioHub::general; hub && hub->buttonDown)
        AudioManager::PlayEffect(hub->buttonDown, 0.0f, -1.0f, -1.0f);
    station->CrossBreedLeverPulled();
}

} // namespace Gruvio
