// CharacterVoice: a plant's voice: one voice sound at a time by priority, a queued and a delayed
// one, the mouth animated to the clip. Made by the plant's Setup and ticked by it.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/kit/AudioLibrary.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Gruvio {

class CharacterAudioHub;

class GAMES_PLANT_LAB_API CharacterVoice {
public:
    enum class VoiceEffect {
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

    float Volume = 1.0f;
    bool IsSeedling = false;

    // mouth: the plant's mouth accessory component, or null.
    CharacterVoice(PersonalityType personality, float pitch, engine::Ref<CharacterAudioHub> hub,
                   engine::Ref<SAEffect> uniqueCall, engine::Ref<engine::Transform> mouthTransform, PlantTypeID plantID,
                   engine::Ref<engine::Component> mouth);
    virtual ~CharacterVoice() = default;

    engine::Ref<SASource> PlayVoice(VoiceEffect audioID, bool forcePlay);
    // From animation events: a number outside 0-16 is logged and ignored.
    void PlayVoice(int audioID);
    void PlayVoice(VoiceEffect audioID, float delay);
    void InterruptPlay(VoiceEffect audioID);
    void FadeOut(float fadeTime);
    void Tick();
    bool CanPlay(VoiceEffect effect) const;
    bool Available(float wantedTimeGap) const;
    bool IsPlaying() const;
    bool IsAnimatingMouth() const;
    void Disable();
    void Enable();
    float GetPitch() const { return _pitch; }

protected:
    PersonalityType _personality;
    float _pitch = 1.0f;
    engine::Ref<CharacterAudioHub> _hub;
    engine::Ref<SAEffect> _uniqueCall;
    engine::Ref<engine::Transform> _mouthTransform;
    PlantTypeID _plantID;
    engine::Ref<engine::Component> _mouth;
};

} // namespace Gruvio
