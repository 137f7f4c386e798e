// The oscillator's microphone button (see the header).
#include "games/elements_lab/tools/OscillatorMicrophone.h"

#include "games/elements_lab/kit/STColliderButton.h"
#include "games/elements_lab/tools/OscillatorController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Zintra {

// Links the button's release event to the controller: OnRelease forwards to OnTapped, which asks
// for permission and, on a yes, calls OnOscillatorMic. There is no way back from here, as a press
// on the slider's handle ends the mode.
void OscillatorMicrophone::Start() {
    if (!button) button = gameObject()->GetComponent<STColliderButton>();
    if (!button) {
        engine::Debug::LogWarning("[Oscillator] The microphone has no button; it cannot be switched on");
        return;
    }
    button->OnSTColliderButtonRelease +=
        STColliderButton::STColliderButtonDelegate(this, &OscillatorMicrophone::OnRelease);
    subscribed = true;
}

void OscillatorMicrophone::OnDestroy() {
    // subscribed is set only after the handler was added, so a Start that found no button leaves
    // nothing to remove.
    if (!subscribed || !button) return;
    subscribed = false;
    button->OnSTColliderButtonRelease -=
        STColliderButton::STColliderButtonDelegate(this, &OscillatorMicrophone::OnRelease);
}

void OscillatorMicrophone::OnRelease(STColliderButton&) { OnTapped(); }

void OscillatorMicrophone::OnTapped() {
    auto controller = OscillatorController::Instance();
    // Leaving before the question means that no permission is asked for while the mode is already
    // on.
    if (!controller || !controller->SliderActive) return; // (already listening)
    const Permission answer = Access ? Access() : VumoAudio::AudioSessionUtil::HasMicrophoneAccess();
    if (answer == Permission::Yes) {
        controller->OnOscillatorMic();
        return;
    }
    // The old value is compared, so only the first refusal logs, yet each one is counted.
    if (refusals++ == 0)
        engine::Debug::Log("[Oscillator] No microphone to use on this device (none, or not allowed): the slider "
                           "stays the voltage's source");
}

} // namespace Zintra
