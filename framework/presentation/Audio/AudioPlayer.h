// AudioPlayer: the pooled handle that AudioManager::Play returns. It wraps one audio source,
// notices by itself when its sound has finished (never during the app's pause), calls the
// optional completion callback and goes back to the manager's pool unless DontPool is set.
// Looping sounds never finish: they leave through Stop and PoolAudioPlayer, or with their parent.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace VumoAudio {

class FRAMEWORK_PRESENTATION_API AudioPlayer : public engine::Component {
public:
    using Delegate = engine::Delegate<void(engine::Ref<AudioPlayer>)>;

    AudioPlayer() = default;
    // A copy (its object copied with a parent that was sounding) plays nothing yet: it drives
    // its own copied source, is not armed and tells nobody when it ends.
    AudioPlayer(const AudioPlayer& other)
        : engine::Component(other), DontPool(other.DontPool), ApplicationIsPaused(other.ApplicationIsPaused) {}

    // Never returned to the pool on completion.
    bool DontPool = false;
    // Called with the player when its playback completes.
    Delegate PlaybackCompleteDelegate;
    bool ApplicationIsPaused = false;
    // Armed by Play, cleared by Stop and when the completion fires.
    bool PlaybackCompleteEnabled = false;

    // The source on the player's object; one is added (not playing on awake) when there is none.
    engine::Ref<engine::AudioSource> Source();
    // Stops a running fade of this player, starts the source and arms the completion.
    void Play();
    // Only while playing: stops and disarms. A stopped player neither completes nor pools itself.
    void Stop();
    bool IsPlaying();
    float Volume();
    void SetVolume(float volume);
    // Fades the source volume (from < 0: the current volume), replacing a running fade; nothing
    // happens while the player's object is inactive.
    void FadeVolume(float from, float to, float duration, Delegate completionDelegate);

    virtual void OnPlaybackComplete();
    // Stops the player's routines and pools it (or destroys it while no manager exists).
    void Cleanup();
    // Stop, then clip none, play on awake off, loop off, pan 0, pitch 1, 2D, volume 1.
    void ResetAudioSource();

    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Ref<engine::AudioSource> m_Source;
};

} // namespace VumoAudio
