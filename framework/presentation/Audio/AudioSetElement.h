// AudioSetElement: one named sound of a sound set (the element's name is its object's name). It
// plays through the audio manager on players it keeps for itself, never pooled, up to MaxChannels
// of them (values below 1 count as 1); playing at the limit while all are busy cuts off the
// oldest sound. The sound is a clip, or a copy of a template audio source whose clip, loop and
// volume may be taken over.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Audio/AudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

#include <vector>

namespace VumoAudio {

enum class AudioSetElementPlaybackMode { PlayOnce = 0, Loop = 1 };
enum class AudioSetElementType { AudioClip = 0, AudioSource = 1 };

class FRAMEWORK_PRESENTATION_API AudioSetElement : public engine::Component {
public:
    AudioSetElement() = default;
    // A copy starts without players: those belong to the original.
    AudioSetElement(const AudioSetElement& other);

    // Raised after every play with the player used.
    engine::Event<engine::Ref<AudioPlayer>> DidPlay;
    engine::Ref<engine::AudioClip> AudioClip;
    // For type AudioSource: the template copied for playback.
    engine::Ref<engine::AudioSource> AudioSource;
    bool Loop = false;
    int MaxChannels = 1;
    AudioSetElementType Type = AudioSetElementType::AudioClip;
    bool UseSourceClip = false;
    bool UseSourceLoop = false;
    bool UseSourceVolume = false;
    float Volume = 1.0f;

    engine::Ref<AudioPlayer> Play();
    // Plays, then fades the new sound from 0 to the Volume field.
    engine::Ref<AudioPlayer> FadeIn(float duration);
    // Every sounding player fades to 0 and stops when its fade completes.
    void FadeOut(float duration);
    bool IsPlaying() const;
    void Stop();

    engine::Ref<engine::AudioClip> PlaybackClip() const;
    void SetPlaybackClip(engine::Ref<engine::AudioClip> clip) { AudioClip = std::move(clip); }
    AudioSetElementPlaybackMode PlaybackMode() const;
    void SetPlaybackMode(AudioSetElementPlaybackMode mode) { Loop = mode == AudioSetElementPlaybackMode::Loop; }
    float PlaybackVolume() const;
    void SetPlaybackVolume(float volume) { Volume = volume; }
    bool IsSourceType() const { return Type == AudioSetElementType::AudioSource; }
    const std::vector<engine::Ref<AudioPlayer>>& AudioPlayers() const { return m_AudioPlayers; }

    static void ReplaceSourceAudioClip(const engine::Ref<engine::AudioSource>& source,
                                       const engine::Ref<engine::AudioClip>& clip);
    static void ReplaceSourceLoop(const engine::Ref<engine::AudioSource>& source,
                                  AudioSetElementPlaybackMode playbackMode);
    static void ReplaceSourceVolume(const engine::Ref<engine::AudioSource>& source, float value);

    // The authoring start: one channel, full volume, the element's own volume.
    void Reset();
    void Awake() override;

private:
    engine::Ref<AudioPlayer> GetExistingAudioPlayerForPlayback();
    engine::Ref<engine::AudioSource> CreateAudioSource();

    std::vector<engine::Ref<AudioPlayer>> m_AudioPlayers;
};

} // namespace VumoAudio
