// Audio players: playback, completion detection and fades of one source.
#include "framework/presentation/Audio/AudioPlayer.h"

#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/Audio/internal/RunFadeVolume.h"

#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"

namespace VumoAudio {

using engine::Ref;

// Drives one audio source, found or added on first need and then cached, and notices from update
// to update when its sound is over. Play() arms a flag; Update() waits until the source no longer
// plays, disarms and calls OnPlaybackComplete(), which tells the delegate and then lets Cleanup()
// hand the player back to the AudioManager. Stopping a playing sound disarms without completing.
// Fades run as one named routine, so a new fade or a Play() ends the old one.
Ref<engine::AudioSource> AudioPlayer::Source() {
    if (m_Source) return m_Source;
    m_Source = GetComponent<engine::AudioSource>();
    if (!m_Source && gameObjectPtr()) {
        engine::AwakeBatch batch; // configured before it wakes, so it never plays on awake
        m_Source = gameObjectPtr()->AddComponent<engine::AudioSource>();
        m_Source->SetPlayOnAwake(false);
    }
    return m_Source;
}

void AudioPlayer::Play() {
    StopCoroutine(internal::kFadeRoutineName);
    if (auto source = Source()) source->Play();
    PlaybackCompleteEnabled = true;
}

void AudioPlayer::Stop() {
    auto source = Source();
    // A sound that has already ended by itself leaves here still armed, so the next unpaused
    // Update() completes it as usual.
    if (!source || !source->isPlaying()) return;
    source->Stop();
    PlaybackCompleteEnabled = false;
}

bool AudioPlayer::IsPlaying() {
    auto source = Source();
    return source && source->isPlaying();
}

float AudioPlayer::Volume() {
    auto source = Source();
    return source ? source->volume() : 0.0f;
}

void AudioPlayer::SetVolume(float volume) {
    if (auto source = Source()) source->SetVolume(volume);
}

void AudioPlayer::FadeVolume(float from, float to, float duration, Delegate completionDelegate) {
    // An inactive player drops the request altogether: the volume stays as it is and the
    // completion is not called.
    if (!gameObjectPtr() || !gameObjectPtr()->activeInHierarchy()) return;
    VolumeFadeParameters parameters{std::move(completionDelegate), duration, from < 0.0f ? Volume() : from, to};
    StopCoroutine(internal::kFadeRoutineName);
    Ref<AudioPlayer> self = SelfRef<AudioPlayer>();
    Ref<engine::AudioSource> source = Source();
    StartCoroutine(internal::kFadeRoutineName, internal::RunFadeVolume(
                                                   std::move(parameters),
                                                   [source](float v) {
                                                       if (source) source->SetVolume(v);
                                                   },
                                                   self));
}

void AudioPlayer::OnPlaybackComplete() {
    // The callback comes before Cleanup(), so it still sees the clip and volume that pooling
    // resets.
    if (PlaybackCompleteDelegate) PlaybackCompleteDelegate(SelfRef<AudioPlayer>());
    Cleanup();
}

void AudioPlayer::Cleanup() {
    StopAllCoroutines();
    if (DontPool) return;
    // Null only in the Quit state; with no pool to return to, the object is destroyed instead.
    if (auto manager = AudioManager::Instance()) {
        manager->PoolAudioPlayer(SelfRef<AudioPlayer>());
    } else {
        engine::Object::Destroy(gameObject());
    }
}

void AudioPlayer::ResetAudioSource() {
    Stop();
    auto source = Source();
    if (!source) return;
    source->SetClip(nullptr);
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
    source->SetPanStereo(0.0f);
    source->SetPitch(1.0f);
    source->SetSpatialBlend(0.0f);
    source->SetVolume(1.0f);
}

void AudioPlayer::Update() {
    if (ApplicationIsPaused || !PlaybackCompleteEnabled) return;
    auto source = Source();
    if (source && source->isPlaying()) return;
    // Disarmed before the callback: with DontPool set, a callback may call Play() again and arm
    // the player anew, and clearing the flag afterwards would lose that completion.
    PlaybackCompleteEnabled = false;
    OnPlaybackComplete();
}

void AudioPlayer::OnApplicationPause(bool paused) { ApplicationIsPaused = paused; }

} // namespace VumoAudio
