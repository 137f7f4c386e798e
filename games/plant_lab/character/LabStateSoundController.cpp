// A plant's body sounds (see the header).
#include "games/plant_lab/character/LabStateSoundController.h"

#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Gruvio {

namespace {

using SoundVoice = CharacterVoice::VoiceEffect;

// The general hub's sound of that field, or null without a hub.
template <class Field>
engine::Ref<SAEffect> GeneralSound(Field field) {
    return AudioHub::general ? AudioHub::general.get()->*field : nullptr;
}

} // namespace

LabStateSoundController::LabStateSoundController(engine::Ref<CharacterPlant> plant) : _plant(std::move(plant)) {}

// True from an accepted landing until Tick has dealt with its sound. Other events check it, so a
// quick hop cannot swallow the landing.
bool LabStateSoundController::LandingPending() const {
    return _curState == CharacterPlant::State::Idle && !_hasPlayedSFX;
}

// There is one slot: a new event replaces a sound or voice that has not played yet, and the volume
// returns to full.
void LabStateSoundController::Pend(CharacterPlant::State state, engine::Ref<SAEffect> sfx, SoundVoice voice,
                                   float sfxDelay, float voiceDelay) {
    _pendingSFX = std::move(sfx);
    _pendingVoice = voice;
    SetState(state, sfxDelay, voiceDelay, 1.0f);
}

// Lowering both flags arms the slot again, so the kept sound and voice each play once more after
// their delays.
void LabStateSoundController::SetState(CharacterPlant::State state, float sfxDelay, float voiceDelay,
                                       float pendingVolume) {
    _curState = state;
    _stateChangeTime = engine::Time::time();
    _sfxDelay = sfxDelay;
    _voiceDelay = voiceDelay;
    _pendingVolume = pendingVolume;
    _hasPlayedSFX = _hasPlayedVoice = false;
}

engine::Vector3 LabStateSoundController::PlantPosition() const {
    if (!_plant) return engine::Vector3(0.0f);
    if (_plant->rigidbody) return _plant->rigidbody->position();
    return _plant->transform()->position();
}

// A landing inside the gap is dropped whole, splash included, and does not move _lastLandingTime.
// Repeated small bounces therefore cannot hold the sound off for good. An impact of exactly 20 is
// still soft.
void LabStateSoundController::Landed(float impactMagnitude, bool hurtLanding, bool isWet) {
    const float now = engine::Time::time();
    if (now - _lastLandingTime < kLandingGap || LandingPending()) return;
    Pend(CharacterPlant::State::Idle,
         GeneralSound(impactMagnitude > MIN_FORCE_FOR_HARD_IMPACT ? &AudioHub::plantLandsHard
                                                                  : &AudioHub::plantLandsSoft),
         hurtLanding ? SoundVoice::hurtGrunt : SoundVoice::none, 0.06f, 0.06f);
    _lastLandingTime = now;
    // The splash plays at once, ahead of the landing sound, which waits 0.06 s.
    if (isWet) AudioManager::PlayEffect(GeneralSound(&AudioHub::plantLandsSplash), PlantPosition(), -1.0f, -1.0f);
}

void LabStateSoundController::PickedUp() {
    if ((_plant && _plant->IsSeedling()) || LandingPending()) return;
    // About one pick-up in five brings a shout, which follows the pick-up sound by 0.14 s.
    const SoundVoice voice = engine::Random::Range(0.0f, 1.0f) > 0.8f ? SoundVoice::surprised : SoundVoice::none;
    Pend(CharacterPlant::State::Flying, GeneralSound(&AudioHub::plantPickUp), voice, 0.06f, 0.2f);
}

void LabStateSoundController::Thrown() {
    if (LandingPending()) return;
    Pend(CharacterPlant::State::Jumping, GeneralSound(&AudioHub::plantThrown), SoundVoice::jumpGrunt, 0.0f, 0.06f);
}

// A jump within 0.06 s of a landing usually stays silent, since the landing is still waiting.
void LabStateSoundController::Jumped() {
    if (LandingPending()) return;
    Pend(CharacterPlant::State::Jumping, GeneralSound(&AudioHub::plantJump), SoundVoice::jumpGrunt, 0.0f, 0.06f);
}

void LabStateSoundController::Impacted(float impactMagnitude, bool hurt) {
    const bool hard = impactMagnitude > MIN_FORCE_FOR_HARD_IMPACT;
    // An impact of 5 plays at 0.25. Full volume is reached at 20, so hard bumps all play at full
    // volume.
    const float volume = engine::Mathf::Clamp01(impactMagnitude / 20.0f);
    if (!_disabled)
        AudioManager::PlayEffect(GeneralSound(hard ? &AudioHub::plantCollisionHard : &AudioHub::plantCollisionSoft),
                                 PlantPosition(), volume, -1.0f);
    if (hurt && _plant && _plant->characterVoice) _plant->characterVoice->PlayVoice(SoundVoice::hurtGrunt, false);
}

// Sound and voice run on separate delays from the same start time. Without a game manager both
// stay waiting and play once there is one.
void LabStateSoundController::Tick() {
    if (!GameManager::Instance()) return;
    const float since = engine::Time::time() - _stateChangeTime;
    // The test is strict, so even a delay of 0 waits until the clock has moved past the event.
    if (!_hasPlayedSFX && since > _sfxDelay) {
        // Seedlings sound at a fifth of the volume. The flag set below keeps this factor from
        // being applied twice to one event.
        if (_plant && _plant->IsSeedling()) _pendingVolume *= 0.2f;
        if (!_disabled) AudioManager::PlayEffect(_pendingSFX, PlantPosition(), _pendingVolume, -1.0f);
        // Raised while disabled too, so Enable does not release an old sound and a muted landing
        // stops blocking other events.
        _hasPlayedSFX = true;
    }
    if (!_hasPlayedVoice && since > _voiceDelay) {
        if (!_disabled && _plant && _plant->characterVoice) _plant->characterVoice->PlayVoice(_pendingVoice, false);
        _hasPlayedVoice = true;
    }
}

} // namespace Gruvio
