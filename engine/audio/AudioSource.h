// AudioSource: the component that plays clips from a scene object, through one voice of the
// engine's mixer (AudioEngine.h) for its clip and one transient voice per PlayOneShot.
//
// Lifecycle:
//   - With playOnAwake it plays each time it becomes active and enabled: when it wakes, and
//     when its object is activated or it is enabled again.
//   - Disabling it, or deactivating its object, stops it (one-shots included). A disabled or
//     inactive source is silent: Play and PlayOneShot on it only log a warning.
//   - Destroying it frees its voices. A copy (Instantiate) takes every setting and the clip, and
//     plays nothing until it is played or wakes with playOnAwake.
//
// Sound: the clip plays at `volume`, `pitch` and `panStereo`, through `outputAudioMixerGroup`
// (null: straight to the listener). With `spatialBlend` above 0 part of it is positioned: each
// frame, after the late updates, the engine works out the gain of the distance to the listener
// by the roll-off (`rolloffMode`, `minDistance`, `maxDistance`; AudioRolloff.h) and the pan of
// its direction in the listener's frame (the sine of the bearing: fully right at 90 degrees to
// the listener's right). The voice mixes the 2D and positioned parts by the blend (AudioVoice.h).
// With no listener, positioned sound is heard at full gain from straight ahead, like 2D sound.
//
// isPlaying is true while the clip or a one-shot sounds; it is false while paused, and while the
// app's pause holds the mixer (AudioEngine.h). `dopplerLevel` and `spread` are kept for callers
// that set them; this engine applies neither.
#pragma once

#include "engine/audio/Export.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRolloff.h"
#include "engine/core/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class AudioListener;
class AudioMixerGroup;
class AudioVoice;

class ENGINE_AUDIO_API AudioSource : public Component {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // Setting another clip stops the clip playing now (not the one-shots) and rewinds.
    // Setting the clip it has changes nothing.
    const Ref<AudioClip>& clip() const { return m_Clip; }
    void SetClip(Ref<AudioClip> clip);

    // Playback position of the clip, in seconds and in samples at the clip's own rate. Set
    // before Play, it is where Play starts.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);

    bool loop() const { return m_Settings.loop; }
    void SetLoop(bool loop);
    // -3 to 3; the playback rate.
    float pitch() const { return m_Settings.pitch; }
    void SetPitch(float pitch);
    // 0 to 1.
    float volume() const { return m_Settings.volume; }
    void SetVolume(float volume);
    // -1 (left) to 1 (right).
    float panStereo() const { return m_Settings.panStereo; }
    void SetPanStereo(float pan);
    // 0 (2D) to 1 (fully positioned).
    float spatialBlend() const { return m_Settings.spatialBlend; }
    void SetSpatialBlend(float blend);
    float minDistance() const { return m_Settings.rolloff.minDistance; }
    void SetMinDistance(float distance);
    float maxDistance() const { return m_Settings.rolloff.maxDistance; }
    void SetMaxDistance(float distance);
    AudioRolloffMode rolloffMode() const { return m_Settings.rolloff.mode; }
    void SetRolloffMode(AudioRolloffMode mode);
    // The curve of AudioRolloffMode::Custom: gains at fractions of maxDistance.
    const std::vector<AudioRolloffKey>& customRolloffCurve() const { return m_Settings.rolloff.customCurve; }
    void SetCustomRolloffCurve(std::vector<AudioRolloffKey> curve);
    // A muted source keeps time silently.
    bool mute() const { return m_Settings.mute; }
    void SetMute(bool mute);
    // 0 (most important) to 256 (least); decides which sounds keep their voice when too many play.
    int priority() const { return m_Settings.priority; }
    void SetPriority(int priority);
    bool playOnAwake() const { return m_Settings.playOnAwake; }
    void SetPlayOnAwake(bool play) { m_Settings.playOnAwake = play; }
    float dopplerLevel() const { return m_Settings.dopplerLevel; }
    void SetDopplerLevel(float level);
    float spread() const { return m_Settings.spread; }
    void SetSpread(float degrees);
    // Null routes to the listener directly.
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return m_Settings.output; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    bool isPlaying() const;

    // Plays the clip from where it stands (the start after Stop or an end; where SetTime or Pause
    // left it). Play while playing starts again from the start.
    void Play();
    // Plays the clip `delay` seconds from now on the audio clock (AudioSettings::dspTime), to the
    // sample; the source counts as playing from the call.
    void PlayDelayed(float delay);
    // Plays the clip when the audio clock reaches `time` (seconds), on exactly that sample of the
    // mix; a time already past plays at once.
    void PlayScheduled(double time);
    // Moves the start of a scheduled clip that has not started yet.
    void SetScheduledStartTime(double time);
    // Stops the clip on exactly the sample of `time` on the audio clock.
    void SetScheduledEndTime(double time);
    // Stops the clip and every one-shot, and rewinds.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once on a voice of its own, over whatever the source plays, with the source's
    // settings and volume scaled by `volumeScale`. Stop ends it; it cannot be sought.
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.0f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioEngine;

    struct Settings {
        bool loop = false;
        float pitch = 1.0f;
        float volume = 1.0f;
        float panStereo = 0.0f;
        float spatialBlend = 0.0f;
        AudioRolloff rolloff;
        bool mute = false;
        int priority = 128;
        bool playOnAwake = true;
        float dopplerLevel = 1.0f;
        float spread = 0.0f;
        std::shared_ptr<AudioMixerGroup> output;
    };
    struct OneShot {
        std::unique_ptr<AudioVoice> voice;
        float volumeScale = 1.0f;
    };

    // True when the source may sound; otherwise false, with the warning when asked.
    bool CanPlay(bool warn = true) const;
    AudioVoice& Voice();
    // Gives the clip voice the clip's samples (decoding them when unloaded) and any pending
    // position; false when there is nothing to play.
    bool BindClip();
    // CanPlay and BindClip, with the positioned gain worked out; false when nothing can play.
    bool ReadyToPlay();
    void Configure(AudioVoice& voice, float volumeScale) const;
    template <class F>
    void ForEachVoice(F&& f);
    // The positioned gain and pan for the current listener, given to every voice.
    void UpdateSpatial(const AudioListener* listener);
    void PruneOneShots();
    void ReleaseVoices();

    Settings m_Settings;
    Ref<AudioClip> m_Clip;
    std::unique_ptr<AudioVoice> m_Voice;
    std::vector<OneShot> m_OneShots;
    // A position set while the clip's samples were not bound yet.
    std::optional<float> m_PendingTime;
    std::optional<int> m_PendingTimeSamples;
    bool m_Registered = false;
};

} // namespace engine
