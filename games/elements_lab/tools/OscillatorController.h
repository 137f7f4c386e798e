// OscillatorController: the oscillator scene's controller. The slider's share (or nothing, in the
// microphone mode) is smoothed by a tenth of the gap a frame into Voltage, which becomes the
// creature's voltage status (its voltage rule measures how long it stays in its window) and, rising
// by at most 0.8 a second and falling by 0.1 a second, its lingering EffectVoltage. Above an effect
// voltage of 0.2 a gas creature shows lightning and any other electricity; a creature without a
// voltage rule is happy above a voltage of 0.2. The hum, buzz and sparks follow the handle. The back
// button leads to the lab, or to the congratulations for an element never made before.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class AudioSource;
class GameObject;
} // namespace engine

namespace Zintra {

class BlobController;
class OscillatorSlider;
class SceneSwitch;

class GAMES_ELEMENTS_LAB_API OscillatorController : public SingleBehaviour<OscillatorController> {
public:
    static constexpr const char* kSpark1 = "electricSpark1";
    static constexpr const char* kSpark2 = "electricSpark2";
    // Voltages (and slider shares) from which things happen.
    static constexpr float kEffectVoltage = 0.2f;
    static constexpr float kHumStart = 0.2f;
    static constexpr float kChargeRise = 0.8f; // a second
    static constexpr float kChargeFall = 0.1f; // a second

    // ---- Authored: the creature's two charge effects (their objects are shown and hidden) ----
    engine::Ref<engine::GameObject> electricity;
    engine::Ref<engine::GameObject> lightning;
    engine::Ref<engine::AudioSource> waveSound;
    engine::Ref<engine::AudioSource> electricLoopSound;

    // ---- State ----
    engine::Ref<SceneSwitch> sceneSwitcher;
    engine::Ref<BlobController> bc;
    engine::Ref<OscillatorSlider> slider;
    float Voltage = 0.0f;
    bool SliderActive = true;
    bool newBlobEvolved = false;
    float sparkSoundTimer = 0.0f;

    OscillatorController() = default;
    OscillatorController(const OscillatorController& o)
        : SingleBehaviour<OscillatorController>(o), electricity(o.electricity), lightning(o.lightning),
          waveSound(o.waveSound), electricLoopSound(o.electricLoopSound) {}

    // One frame of the smoothing: a tenth of the gap to the target.
    static float SmoothVoltage(float voltage, float target) { return voltage + (target - voltage) * 0.1f; }
    // The lingering charge one frame on: up by at most 0.8 dt, down by at most 0.1 dt.
    static float FollowCharge(float charge, float voltage, float dt);

    void OnOscillatorSlider();
    void OnOscillatorMic();
    void OnBackButton();
    void OnBlobEvo(const engine::Ref<BlobDescription>& description);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Sounds(float percent, float dt);
    bool m_Subscribed = false;
};

} // namespace Zintra
