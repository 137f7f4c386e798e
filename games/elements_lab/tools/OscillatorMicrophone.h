// OscillatorMicrophone: the oscillator's microphone, a button on the cabinet (its own collider and
// STColliderButton). A tap asks whether this device lets the game use a microphone: with a yes the
// microphone becomes the voltage's source (OscillatorController::OnOscillatorMic; the lid opens and
// the voltage sinks, until a finger takes the slider's handle again); with none here, or refused,
// the slider stays the source and that is logged once a visit. Nothing is recorded or kept, and no
// sound leaves the device: the mode only stops the slider being the source.
#pragma once

#include "games/elements_lab/Export.h"

#include "framework/presentation/Audio/AudioSessionUtil.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace Zintra {

class STColliderButton;

class GAMES_ELEMENTS_LAB_API OscillatorMicrophone : public engine::Component {
public:
    using Permission = VumoAudio::AudioSessionRecordPermission;

    // Asked on each tap; the device's own answer unless set (tests set it).
    std::function<Permission()> Access;
    engine::Ref<STColliderButton> button;

    OscillatorMicrophone() = default;
    OscillatorMicrophone(const OscillatorMicrophone& o) : engine::Component(o), Access(o.Access) {}

    // The tap: switches to the microphone, or keeps the slider (logged the first time).
    void OnTapped();
    // How many taps found no microphone to use in this visit.
    int Refusals() const { return refusals; }

    void Start() override;
    void OnDestroy() override;

private:
    void OnRelease(STColliderButton&);
    int refusals = 0;
    bool subscribed = false;
};

} // namespace Zintra
