// CharacterVoice: a plant's voice. One voice sound at a time: a more important sound interrupts a
// less important one (priorities below), a sound may wait behind the current one or after a delay,
// and a clip that has a mouth animation (the game's voice-to-mouth table) moves the plant's mouth
// while it sounds. The plant makes it at set-up and ticks it; reactions, clip events and the
// stations ask it for sounds. Numbers from clips outside the voices are logged and ignored.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/kit/AudioLibrary.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Gruvio {

class CharacterAudioHub;

// What the voice asks of the plant's mouth accessory (a mouth component that does not offer it is
// driven through the animator on its object: the states started at once).
class GAMES_PLANT_LAB_API CharacterVoiceMouth {
public:
    virtual ~CharacterVoiceMouth() = default;
    // Plays a mouth state; asVoice: the voice drives it, and the mouth's other requests yield
    // while the voice sounds.
    virtual void AnimateID(int stateHash, bool asVoice) = 0;
    // Starts a state of the mouth's animator at once (the say-name states).
    virtual void PlayMouthState(int stateHash) = 0;
};

class GAMES_PLANT_LAB_API CharacterVoice {
public:
    enum class VoiceEffect : int {
        none = -100,
        uniqueCall = 0,
        anticipation = 1,
        annoyedGrunt = 2,
        disgusted = 3,
        dislike = 4,
        eating = 5,
        feelNice = 6,
        feelReallyNice = 7,
        happyEvolution = 8,
        hurtGrunt = 9,
        jumpGrunt = 10,
        puke = 11,
        singing = 12,
        surprised = 13,
        powerup = 14,
        tickledLaugh = 15,
        yummy = 16,
    };
    static constexpr int kFirstVoice = 0;
    static constexpr int kLastVoice = 16;

    float Volume = 1.0f;
    bool IsSeedling = false;

    CharacterVoice(PersonalityType personality, float pitch, engine::Ref<CharacterAudioHub> hub,
                   engine::Ref<SAEffect> uniqueCall, engine::Ref<engine::Transform> mouthTransform, PlantTypeID plantID,
                   engine::Ref<engine::Component> mouth);
    virtual ~CharacterVoice() = default;

    static int GetPriority(VoiceEffect effect);

    engine::Ref<SASource> PlayVoice(VoiceEffect audioID, bool forcePlay);
    // From clip events: a number outside 0-16 is logged and ignored.
    engine::Ref<SASource> PlayVoice(int audioID);
    // After `delay` seconds, replacing a voice already waiting; a delay of 0 or less never plays.
    void PlayVoice(VoiceEffect audioID, float delay);
    // Fades the current voice and plays this one after it, at an equal or higher priority.
    void InterruptPlay(VoiceEffect audioID);
    void FadeOut(float fadeTime);
    void Tick();

    bool CanPlay(VoiceEffect effect) const;
    bool Available(float wantedTimeGap) const;
    bool IsPlaying() const;
    bool IsAnimatingMouth() const { return IsPlaying() && _isAnimatingMouth; }
    float TimeSinceLastVoiceEnded() const;
    float TimeSinceLastVoiceStarted() const;
    void Disable() { _disabled = true; }
    void Enable() { _disabled = false; }
    bool IsDisabled() const { return _disabled; }
    float GetPitch() const { return _pitch; }
    // The say-name state of the plant's kind on the mouth (none for kinds without one).
    void SayNameMouthAnimation();
    // The hub's surprised sound for the personality.
    engine::Ref<SAEffect> GetSurprisedEffect() const;
    // The hub's sound of an effect (the call for uniqueCall); null for none or without a hub.
    engine::Ref<SAEffect> SoundOf(VoiceEffect effect) const;
    // The say-name state name of a plant kind ("MouthSayName02"), or null.
    static const char* SayNameStateFor(PlantTypeID plant);

    const engine::Ref<SASource>& currentlyPlaying() const { return _currentlyPlaying; }
    int currentPriority() const { return _curPriority; }
    VoiceEffect queuedEffect() const { return _queueEffect; }
    VoiceEffect delayedEffect() const { return _delayedEffect; }

private:
    void AnimateMouth(int stateHash, bool asVoice);
    void PlayMouthState(int stateHash);

    PersonalityType _personality;
    float _pitch;
    engine::Ref<CharacterAudioHub> _hub;
    engine::Ref<SAEffect> _uniqueCall;
    engine::Ref<engine::Transform> _mouthTransform;
    engine::Ref<SASource> _currentlyPlaying;
    VoiceEffect _delayedEffect = VoiceEffect::none;
    VoiceEffect _queueEffect = VoiceEffect::none;
    engine::Ref<engine::Component> _mouth;
    PlantTypeID _plantID;
    float _lastStartTime = 0;
    float _lastStopTime = 0;
    float _delay = -1;
    int _curPriority = 0;
    bool _disabled = false;
    bool _isAnimatingMouth = false;
};

} // namespace Gruvio
