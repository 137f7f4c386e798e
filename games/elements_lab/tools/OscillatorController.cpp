// The oscillator scene's controller (see the header).
#include "games/elements_lab/tools/OscillatorController.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobEvo.h"
#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/RoomAmbience.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/tools/OscillatorBlot.h"
#include "games/elements_lab/tools/OscillatorSlider.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Zintra {

namespace {
// Each frame passes one number down a chain: the slider's share, or 0 in microphone mode, is
// smoothed into Voltage, which then goes to the wave lines, the creature's status, its face and
// its charge effects. Start takes the shared instances and joins two events, and OnDestroy leaves
// them. The event handlers do no frame work: they set flags that Update and OnBackButton read
// later. The sounds take the slider's own share instead of Voltage, so they answer the handle
// without the smoothing delay.
constexpr const char* kOscillatorLab = "Lab";
} // namespace

// The min and max end the last step exactly on the voltage, so the charge cannot swing around it.
// At dt 1/60 a charge of 0.5 may rise by 0.0133, but towards a voltage of 0.505 it stops at 0.505.
// A full charge with the voltage at 0 takes 8 seconds to sink to 0.2.
float OscillatorController::FollowCharge(float charge, float voltage, float dt) {
    if (voltage > charge) return std::min(voltage, charge + kChargeRise * dt);
    return std::max(voltage, charge - kChargeFall * dt);
}

// SmoothVoltage takes no dt, so the frame rate sets how fast the voltage moves. At 60 frames a
// second about half of a gap is closed in 7 frames, since 0.9 to the 7th is 0.48.
void OscillatorController::Awake() { engine::Application::SetTargetFrameRate(60); }

void OscillatorController::Start() {
    sceneSwitcher = SceneSwitch::Instance();
    // Update tests bc and slider but does not look them up again, so both must exist by now to
    // take part in the scene.
    bc = BlobController::Instance();
    slider = OscillatorSlider::Instance();
    if (bc)
        bc->OnBlobEvo +=
            engine::Event<const engine::Ref<BlobDescription>&>::Handler(this, &OscillatorController::OnBlobEvo);
    if (slider) slider->OnOscillatorSlider += engine::Event<>::Handler(this, &OscillatorController::OnOscillatorSlider);
    m_Subscribed = true;
    SliderActive = true;
    AudioManager::PreLoad(kSpark1);
    AudioManager::PreLoad(kSpark2);
    RoomAmbience::SetPlaying(true);
    RoomAmbience::SetVolumeLevel(true);
}

void OscillatorController::OnDestroy() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    if (bc)
        bc->OnBlobEvo -=
            engine::Event<const engine::Ref<BlobDescription>&>::Handler(this, &OscillatorController::OnBlobEvo);
    if (slider) slider->OnOscillatorSlider -= engine::Event<>::Handler(this, &OscillatorController::OnOscillatorSlider);
}

void OscillatorController::OnOscillatorSlider() { SliderActive = true; }

// The held touch must go too, or the slider's own Update would keep pulling the handle to the
// finger while this controller places it. The next press on the handle raises OnOscillatorSlider,
// which makes the slider the source again.
void OscillatorController::OnOscillatorMic() {
    SliderActive = false;
    if (slider) slider->Unactivate();
}

void OscillatorController::Update() {
    const float dt = engine::Time::deltaTime();
    // 1-2. The source, smoothed.
    float target = 0.0f;
    if (slider) {
        if (SliderActive) {
            target = slider->Percent;
        } else {
            // Without the slider as source the handle becomes a display of Voltage: at 0.5 on a
            // track from -3 to 3 it stands at 0. The target stays 0, so Voltage sinks 1, 0.9, 0.81
            // and so on, and UpdatePercent passes the sinking share on to Sounds.
            slider->posX = slider->MinLimit + Voltage * slider->range;
            slider->UpdatePercent();
        }
    }
    Voltage = SmoothVoltage(Voltage, target);
    // 3. The wave lines.
    for (const auto& blot : OscillatorBlot::Instances()) blot->Percent = Voltage;
    // 4-5. The creature's charge, and its face when the voltage does not evolve it.
    if (bc && bc->StatusData) {
        bc->StatusData->Voltage = Voltage;
        bc->StatusData->EffectVoltage = FollowCharge(bc->StatusData->EffectVoltage, Voltage, dt);
        // Happy is written both ways each frame and follows Voltage, not the slower charge, so the
        // face can calm down while the effects still show.
        if (!bc->GotEvolutionForCondition(BlobEvoCondition::VOLTAGE) && bc->Face())
            bc->Face()->Happy = Voltage > kEffectVoltage;
        // 6. The charge's look.
        const bool charged = bc->StatusData->EffectVoltage > kEffectVoltage;
        const bool gas = bc->MainDescription && bc->MainDescription->ShapeType == BlobShapeType::GAS;
        // Comparing with activeSelf first limits SetActive to real changes. A creature without a
        // MainDescription counts as not gas and gets the electricity.
        if (lightning && lightning->activeSelf() != (charged && gas)) lightning->SetActive(charged && gas);
        if (electricity && electricity->activeSelf() != (charged && !gas)) electricity->SetActive(charged && !gas);
    }
    // 7. The sounds, by the handle.
    Sounds(slider ? slider->Percent : 0.0f, dt);
}

void OscillatorController::Sounds(float percent, float dt) {
    if (!waveSound) return;
    if (!waveSound->isPlaying() && percent >= kHumStart) {
        waveSound->Play();
        if (electricLoopSound) electricLoopSound->Play();
    }
    if (!waveSound->isPlaying()) return;
    if (electricLoopSound) electricLoopSound->SetVolume(0.8f * percent);
    waveSound->SetPitch(0.9f + 0.5f * percent);
    if (percent < kHumStart) {
        if (electricLoopSound) electricLoopSound->Stop();
        // The volume is tested before it is lowered, so the source stops one frame after reaching
        // 0. From 0.4 at 4 a second the fade lasts about a tenth of a second.
        if (waveSound->volume() <= 0.0f) waveSound->Stop();
        waveSound->SetVolume(std::max(0.0f, waveSound->volume() - 4.0f * dt));
    } else {
        waveSound->SetVolume(0.4f);
    }
    // The handle's share sets the pace: about three sparks a second at 1, half as many at 0.5. The
    // random restart between -0.2 and 0.2 keeps the gaps uneven.
    sparkSoundTimer += 3.0f * dt * percent;
    if (sparkSoundTimer >= 1.0f) {
        sparkSoundTimer = engine::Random::Range(-0.2f, 0.2f);
        AudioManager::Play(engine::Random::value() < 0.5f ? kSpark1 : kSpark2, engine::Random::Range(0.9f, 1.1f), 1.0f);
    }
}

void OscillatorController::OnBlobEvo(const engine::Ref<BlobDescription>& description) {
    // A null description counts as nothing new. Each evolution overwrites the flag, so the latest
    // one decides where OnBackButton leads.
    newBlobEvolved = description && !EvolutionTracker::ElementHasBeenEvolved(description->AtomicNumber);
    if (sceneSwitcher) sceneSwitcher->ForceCongratulations = newBlobEvolved;
}

void OscillatorController::OnBackButton() {
    if (!sceneSwitcher) sceneSwitcher = SceneSwitch::Instance();
    if (!sceneSwitcher) {
        engine::Debug::LogWarning("[Oscillator] No scene switch: the oscillator stays");
        return;
    }
    if (newBlobEvolved) RoomAmbience::SetPlaying(false);
    sceneSwitcher->StartFaidOut(newBlobEvolved ? SceneSwitch::kCongratulations : kOscillatorLab, engine::Vector3(0.0f));
}

} // namespace Zintra
