// A plant's voice.
#include "games/plant_lab/character/CharacterVoice.h"

#include "games/plant_lab/character/CharacterAudioHub.h"

#include "engine/core/Transform.h"

namespace Gruvio {

CharacterVoice::CharacterVoice(PersonalityType personality, float pitch, engine::Ref<CharacterAudioHub> hub,
                               engine::Ref<SAEffect> uniqueCall, engine::Ref<engine::Transform> mouthTransform,
                               PlantTypeID plantID, engine::Ref<engine::Component> mouth)
    : _personality(personality), _pitch(pitch), _hub(std::move(hub)), _uniqueCall(std::move(uniqueCall)),
      _mouthTransform(std::move(mouthTransform)), _plantID(plantID), _mouth(std::move(mouth)) {}

engine::Ref<SASource> CharacterVoice::PlayVoice(VoiceEffect, bool) { return nullptr; }
void CharacterVoice::PlayVoice(int) {}
void CharacterVoice::PlayVoice(VoiceEffect, float) {}
void CharacterVoice::InterruptPlay(VoiceEffect) {}
void CharacterVoice::FadeOut(float) {}
void CharacterVoice::Tick() {}
bool CharacterVoice::CanPlay(VoiceEffect) const { return false; }
bool CharacterVoice::Available(float) const { return false; }
bool CharacterVoice::IsPlaying() const { return false; }
bool CharacterVoice::IsAnimatingMouth() const { return false; }
void CharacterVoice::Disable() {}
void CharacterVoice::Enable() {}

} // namespace Gruvio
