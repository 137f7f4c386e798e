// LabStateSoundController: a plant's body sounds: the landing (soft or hard, a splash when wet),
// the pick-up, the throw and the jump, each played a moment after its event with the grunt or
// shout that goes with it, and the bumps into walls at once. Made by the plant's Setup and ticked
// by it; all sounds are the general hub's movement sounds.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterVoice.h"
#include "games/plant_lab/kit/AudioLibrary.h"

#include "engine/core/Ref.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API LabStateSoundController {
public:
    // A bump harder than this plays the hard collision sound (and a landing the hard landing).
    static constexpr float MIN_FORCE_FOR_HARD_IMPACT = 20.0f;
    // Landings closer together than this make one sound.
    static constexpr float kLandingGap = 0.24f;

    explicit LabStateSoundController(engine::Ref<CharacterPlant> plant);
    virtual ~LabStateSoundController() = default;

    void Landed(float impactMagnitude, bool hurtLanding, bool isWet);
    void PickedUp();
    void Thrown();
    void Jumped();
    // At once: the hard or soft bump at a volume growing with the force; a hurt one grunts.
    void Impacted(float impactMagnitude, bool hurt);
    // The state, its time and both delays and the volume; the pending sound and voice are kept.
    void SetState(CharacterPlant::State state, float sfxDelay, float voiceDelay, float pendingVolume);
    void Tick();
    void Disable() { _disabled = true; }
    void Enable() { _disabled = false; }

    // What is waiting (tests read it).
    const engine::Ref<SAEffect>& pendingSFX() const { return _pendingSFX; }
    CharacterVoice::VoiceEffect pendingVoice() const { return _pendingVoice; }
    bool hasPlayedSFX() const { return _hasPlayedSFX; }
    bool hasPlayedVoice() const { return _hasPlayedVoice; }

protected:
    engine::Ref<CharacterPlant> _plant;
    CharacterPlant::State _curState = CharacterPlant::State::None;
    float _stateChangeTime = 0.0f;
    bool _hasPlayedSFX = true;
    bool _hasPlayedVoice = true;
    bool _disabled = false;
    engine::Ref<SAEffect> _pendingSFX;
    CharacterVoice::VoiceEffect _pendingVoice = CharacterVoice::VoiceEffect::none;
    float _sfxDelay = 0.0f;
    float _voiceDelay = 0.0f;
    float _pendingVolume = 1.0f;
    float _lastLandingTime = -1000.0f;

private:
    bool LandingPending() const;
    void Pend(CharacterPlant::State state, engine::Ref<SAEffect> sfx, CharacterVoice::VoiceEffect voice, float sfxDelay,
              float voiceDelay);
    engine::Vector3 PlantPosition() const;
};

} // namespace Gruvio
