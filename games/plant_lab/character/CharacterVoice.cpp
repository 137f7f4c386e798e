// The plant's voice: priorities, the queue, the delay and the mouth.
#include "games/plant_lab/character/CharacterVoice.h"

#include "games/plant_lab/character/CharacterAudioHub.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/AudioManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <string>

namespace Gruvio {

namespace {
constexpr float kCharacterVoiceFade = 0.1f;
} // namespace

CharacterVoice::CharacterVoice(PersonalityType personality, float pitch, engine::Ref<CharacterAudioHub> hub,
                               engine::Ref<SAEffect> uniqueCall, engine::Ref<engine::Transform> mouthTransform,
                               PlantTypeID plantID, engine::Ref<engine::Component> mouth)
    : _personality(personality), _pitch(pitch), _hub(std::move(hub)), _uniqueCall(std::move(uniqueCall)),
      _mouthTransform(std::move(mouthTransform)), _mouth(std::move(mouth)), _plantID(plantID) {}

// A higher number may cut off a lower one. Effects without a case of their own share the lowest
// priority, 1.
int CharacterVoice::GetPriority(VoiceEffect effect) {
    switch (effect) {
    case VoiceEffect::happyEvolution: return 3;
    case VoiceEffect::surprised: return 2;
    case VoiceEffect::powerup: return 4;
    default: return 1;
    }
}

bool CharacterVoice::CanPlay(VoiceEffect effect) const {
    if (!_currentlyPlaying) return true;
    // Strictly lower, so equals do not cut each other off: surprised (2) replaces yummy (1), but
    // yummy does not replace eating (1). A finished sound still blocks here until Tick lets go of
    // it.
    return _curPriority < GetPriority(effect);
}

// Asks the source as well as the pointer, so it turns false as soon as the sound is done, even
// before Tick has cleared it.
bool CharacterVoice::IsPlaying() const { return _currentlyPlaying && !_currentlyPlaying->IsDone(); }

bool CharacterVoice::Available(float wantedTimeGap) const {
    // The stop time is stamped in Tick when a voice is found done. A voice replaced by a stronger
    // one leaves no stamp, so the gap counts from the last voice that ran out or faded out while
    // current.
    return !IsPlaying() && engine::Time::time() - _lastStopTime > wantedTimeGap;
}

float CharacterVoice::TimeSinceLastVoiceEnded() const { return engine::Time::time() - _lastStopTime; }
float CharacterVoice::TimeSinceLastVoiceStarted() const { return engine::Time::time() - _lastStartTime; }

engine::Ref<SAEffect> CharacterVoice::GetSurprisedEffect() const {
    if (!_hub) return nullptr;
    const bool scared = _personality == PersonalityType::Grumpy || _personality == PersonalityType::Mischievous;
    return scared ? _hub->surprisedScared : _hub->surprisedHappy;
}

engine::Ref<SAEffect> CharacterVoice::SoundOf(VoiceEffect effect) const {
    // The plant's own call also needs the hub, although it is not taken from it.
    if (!_hub) return nullptr;
    switch (effect) {
    case VoiceEffect::uniqueCall: return _uniqueCall;
    case VoiceEffect::anticipation: return _hub->anticipation;
    case VoiceEffect::annoyedGrunt: return _hub->annoyedGrunt;
    case VoiceEffect::disgusted: return _hub->disgusted;
    case VoiceEffect::dislike: return _hub->dislike;
    case VoiceEffect::eating: return _hub->eating;
    case VoiceEffect::feelNice: return _hub->feelNice;
    case VoiceEffect::feelReallyNice: return _hub->feelReallyNice;
    case VoiceEffect::happyEvolution: return _hub->happyEvolution;
    case VoiceEffect::hurtGrunt: return _hub->hurtGrunt;
    case VoiceEffect::jumpGrunt: return _hub->jumpGrunt;
    case VoiceEffect::puke: return _hub->puke;
    case VoiceEffect::singing: return _hub->singing;
    case VoiceEffect::surprised: return GetSurprisedEffect();
    case VoiceEffect::powerup: return _hub->powerup;
    case VoiceEffect::tickledLaugh: return _hub->tickledLaugh;
    case VoiceEffect::yummy: return _hub->yummy;
    case VoiceEffect::none: break;
    }
    return nullptr;
}

engine::Ref<SASource> CharacterVoice::PlayVoice(int audioID) {
    // The number is checked before the cast, so that a wrong one authored in a clip ends in a
    // warning and silence. The voice then goes through the usual priority check, without force.
    if (audioID < kFirstVoice || audioID > kLastVoice) {
        engine::Debug::LogWarning("[CharacterVoice] a clip asks for voice " + std::to_string(audioID) +
                                  ", outside 0-16: ignored");
        return nullptr;
    }
    return PlayVoice(static_cast<VoiceEffect>(audioID), false);
}

engine::Ref<SASource> CharacterVoice::PlayVoice(VoiceEffect audioID, bool forcePlay) {
    // Emptied before the checks, so even a refused call drops the queued voice. Tick can still
    // pass the queued effect in, because the argument is a copy.
    _queueEffect = VoiceEffect::none;
    // forcePlay overrides only the disabled flag: a forced voice still has to outrank the one that
    // is playing.
    if (audioID == VoiceEffect::none || (_disabled && !forcePlay) || !_hub || !CanPlay(audioID)) return nullptr;
    const int number = static_cast<int>(audioID);
    if (number < kFirstVoice || number > kLastVoice) {
        engine::Debug::LogWarning("[CharacterVoice] voice " + std::to_string(number) + " is outside 0-16: ignored");
        return nullptr;
    }
    if (audioID == VoiceEffect::uniqueCall) SayNameMouthAnimation();
    const engine::Ref<SAEffect> sound = SoundOf(audioID);
    // The old voice fades while the new one starts, so the two overlap for a moment instead of
    // cutting hard.
    if (_currentlyPlaying) _currentlyPlaying->FadeOut(kCharacterVoiceFade);
    _curPriority = GetPriority(audioID);
    _lastStartTime = engine::Time::time();
    float pitch = _pitch;
    // Drawn anew for each voice: a seedling with a pitch of 1 speaks somewhere between 0.7 and 1.
    if (IsSeedling) pitch += engine::Random::Range(-0.3f, 0.0f);
    const engine::Vector3 at = _mouthTransform ? _mouthTransform->position() : engine::Vector3(0);
    _currentlyPlaying = AudioManager::PlayEffect(sound, at, Volume, pitch);
    _isAnimatingMouth = false;
    // The mouth follows the clip the source really holds, so this can be looked up only after
    // PlayEffect. Each link is tested because a voice may come back without a source or a clip.
    if (_mouth && _currentlyPlaying && _currentlyPlaying->Source && _currentlyPlaying->Source->clip()) {
        auto manager = GameManager::Instance();
        const int mouthState = manager && manager->voiceToMouthAnimationBlueprint
                                   ? manager->voiceToMouthAnimationBlueprint->MouthAnimationForVoice(
                                         _currentlyPlaying->Source->clip()->name())
                                   : 0;
        // 0 stands for no mouth animation, which is also the result when the game manager or its
        // blueprint is missing.
        if (mouthState != 0) {
            _isAnimatingMouth = true;
            AnimateMouth(mouthState, true);
        }
    }
    return _currentlyPlaying;
}

// The type of the second argument picks the overload: false plays at once, 0.5f waits. There is
// one delayed slot, so a later call replaces the effect and restarts the countdown. The delay must
// be above 0, as Tick counts down only a positive one.
void CharacterVoice::PlayVoice(VoiceEffect audioID, float delay) {
    if (audioID == VoiceEffect::none || !_hub) return;
    _delay = delay;
    _delayedEffect = audioID;
}

void CharacterVoice::InterruptPlay(VoiceEffect audioID) {
    // Equal priority is enough here, unlike in CanPlay, so one grunt can take over from another.
    if (GetPriority(audioID) < _curPriority) return;
    if (_currentlyPlaying) _currentlyPlaying->FadeOut(kCharacterVoiceFade);
    // Nothing starts here: Tick plays the queued effect once the fading voice is done. Setting the
    // delay to 0 also calls off a voice that was waiting for its time.
    _queueEffect = audioID;
    _delay = 0;
}

void CharacterVoice::FadeOut(float fadeTime) {
    if (_currentlyPlaying) _currentlyPlaying->FadeOut(fadeTime);
}

void CharacterVoice::Tick() {
    if (_currentlyPlaying && _currentlyPlaying->IsDone()) {
        // Let go before the queued effect is played, otherwise CanPlay would weigh it against the
        // finished voice and could refuse it.
        _currentlyPlaying = nullptr;
        _lastStopTime = engine::Time::time();
        if (_queueEffect != VoiceEffect::none) PlayVoice(_queueEffect, false);
    }
    if (_delay > 0) {
        _delay -= engine::Time::deltaTime();
        if (_delay <= 0) {
            // The priority check applies at this moment, and a refused voice is dropped, not
            // retried. As the queue is served first, a delayed voice falling due in the same tick
            // must outrank the queued one that has just started.
            PlayVoice(_delayedEffect, false);
            _delayedEffect = VoiceEffect::none;
        }
    }
}

// Several plants share each of the six mouth states. A plant without a case gets nullptr, and its
// call then plays without a name animation, so a new plant needs an entry here to have one.
const char* CharacterVoice::SayNameStateFor(PlantTypeID plant) {
    using P = PlantTypeID;
    switch (plant) {
    case P::FernSkeletonFork:
    case P::FernHorsetail:
    case P::FernAmaumau:
    case P::FlowerCactus: return "MouthSayName01";
    case P::AlgaeWaterMelonSnow:
    case P::MossGlittering:
    case P::FernAutumn:
    case P::FlowerLily:
    case P::FlowerOrchid: return "MouthSayName02";
    case P::FernJapanese:
    case P::FernMaidenHair:
    case P::FlowerThistle:
    case P::FlowerDaisy: return "MouthSayName03";
    case P::AlgaeSeaLettuce:
    case P::AlgaeMarimo:
    case P::MossPeat:
    case P::MossHypnum:
    case P::MossRedBog:
    case P::TreeBaobab:
    case P::TreeWillow:
    case P::TreeCoconut:
    case P::TreeBamboo:
    case P::FlowerLupine:
    case P::FlowerSun:
    case P::FlowerPassion: return "MouthSayName04";
    case P::MossAndreaea:
    case P::TreePine:
    case P::TreeLarch:
    case P::FlowerDandelion:
    case P::FlowerRafflesia:
    case P::TreeYucca: return "MouthSayName05";
    case P::FernOstrich:
    case P::TreeOak:
    case P::FlowerDrosera: return "MouthSayName06";
    default: return nullptr;
    }
}

void CharacterVoice::SayNameMouthAnimation() {
    if (!_mouth) return;
    if (const char* state = SayNameStateFor(_plantID)) PlayMouthState(engine::Animator::StringToHash(state));
}

void CharacterVoice::AnimateMouth(int stateHash, bool asVoice) {
    // A mouth is either a CharacterVoiceMouth, which handles the state itself, or any component
    // with an Animator at or below its object. The cast of a null mouth gives null, so both paths
    // end quietly without one.
    if (auto* mouth = dynamic_cast<CharacterVoiceMouth*>(_mouth.get())) {
        mouth->AnimateID(stateHash, asVoice);
        return;
    }
    auto animator = _mouth ? _mouth->gameObject()->GetComponentInChildren<engine::Animator>(true) : nullptr;
    // The state is looked for on layer 0 first, since not every mouth's controller need have it.
    // The blend of 0.1 softens the change from the previous mouth shape.
    if (animator && animator->runtimeAnimatorController() && animator->HasState(0, stateHash))
        animator->CrossFade(stateHash, 0.1f, 0);
}

void CharacterVoice::PlayMouthState(int stateHash) {
    if (auto* mouth = dynamic_cast<CharacterVoiceMouth*>(_mouth.get())) {
        mouth->PlayMouthState(stateHash);
        return;
    }
    auto animator = _mouth ? _mouth->gameObject()->GetComponentInChildren<engine::Animator>(true) : nullptr;
    // Unlike AnimateMouth this does not blend: the state starts from its beginning at once, even
    // if it is already playing, so a repeated call moves the mouth from the start again.
    if (animator && animator->runtimeAnimatorController() && animator->HasState(0, stateHash))
        animator->Play(stateHash, 0, 0);
}

} // namespace Gruvio
