// AudioManager: the one persistent place that plays sounds. Play hands a clip to a pooled
// AudioPlayer and returns it; the player goes back to the pool when its sound ends. The manager
// also fades the engine's master listener volume. Nothing is routed through mixer groups:
// loudness is each source's volume times the master volume.
//
// Object layout: "AudioManager" (kept across scene loads, with the audio listener by default)
// holds "AudioPlayerPool" (inactive), whose children are the idle "AudioPlayer" objects. A
// playing player is a child of the caller's parent, or of the manager.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Audio/AudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace VumoAudio {

enum class AudioManagerState { Unknown = 0, Quit = 1 };

class FRAMEWORK_PRESENTATION_API AudioManager : public engine::Component {
public:
    // Null once the app quits; otherwise the manager, found in the loaded scenes or created.
    static engine::Ref<AudioManager> Instance();
    static AudioManagerState State() { return s_State; }
    static void SetState(AudioManagerState state) { s_State = state; }
    // The start-up entry after the first scene has loaded: the manager exists from then on.
    static void InitializeOnLoad();

    engine::Ref<AudioPlayer> Play(const engine::Ref<engine::AudioClip>& clip);
    // Plays the clip from its start on a pooled player under `parent` (the manager when null);
    // null for a null clip.
    engine::Ref<AudioPlayer> Play(const engine::Ref<engine::AudioClip>& clip,
                                  const engine::Ref<engine::Transform>& parent);
    // Plays an existing source through a player on its own object, never pooled; null for a null
    // source or one without a clip.
    engine::Ref<AudioPlayer> Play(const engine::Ref<engine::AudioSource>& source,
                                  const engine::Ref<engine::Transform>& parent);
    // Resets the player's source and puts it back into the pool.
    void PoolAudioPlayer(const engine::Ref<AudioPlayer>& player);

    // The master listener volume, 0 to 1.
    float Volume() const;
    void SetVolume(float volume);
    // Fades the master volume (from < 0: the current one); replaces a running master fade, whose
    // completion is then never called.
    void FadeVolume(float from, float to, float duration, AudioPlayer::Delegate completionDelegate);
    void FadeIn(float duration);
    // From the current master volume to 0 in half a second.
    void FadeOut();

    engine::Ref<engine::Transform> AudioPlayerPool();
    engine::Ref<AudioPlayer> FindAudioPlayer();
    engine::Ref<AudioPlayer> CreateAudioPlayer();
    void ParentAudioPlayer(const engine::Ref<AudioPlayer>& player, const engine::Ref<engine::Transform>& parent);

    void Awake() override;
    void OnApplicationQuit() override;

    // Back to the state of a fresh process (tests).
    static void ResetForTesting();

private:
    static inline AudioManagerState s_State = AudioManagerState::Unknown;
    static inline engine::Ref<AudioManager> s_Instance;

    engine::Ref<engine::Transform> m_AudioPlayerPool;
    engine::Ref<engine::Transform> m_Transform;
};

} // namespace VumoAudio
