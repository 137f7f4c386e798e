// The change button's tap (see the header).
#include "games/plant_lab/scenes/ChangeCrossBreedButton.h"

#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/scenes/CrossBreedStation.h"

namespace Gruvio {

void ChangeCrossBreedButton::OnTap() {
    auto station = CrossBreedController::Current();
    // A refused tap ends here, so it is neither counted nor heard. Past this point the step is
    // taken even when the hub or its sound is missing.
    if (!station || station->state() != CrossBreedController::State::Idle) return;
    ++_taps;
    if (auto hub = AudioHub::general; hub && hub->buttonDown)
        AudioManager::PlayEffect(hub->buttonDown, 0.0f, -1.0f, -1.0f);
    station->ToggleCrossBreedPlant();
}

} // namespace Gruvio
