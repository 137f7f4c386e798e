// One playing sound of the Mixer: the state an AudioSource component drives. Made by
// Mixer::CreateVoice(); controlled from one thread (the main thread); destroying the handle
// removes the voice. The handle keeps the mixer's state alive, so any destruction order is safe.
//
// Gains. A voice's two channel gains are
//   gain(ch) = volume * ((1 - spatialBlend) * pan(panStereo, ch)
//                        + spatialBlend * spatialGain * pan(spatialPan, ch))
// i.e. the 2D sound and the 3D sound are mixed by the spatial blend. `pan` is a balance law:
// the side panned towards keeps gain 1 and the other side falls along a quarter cosine,
// pan(p, left) = p <= 0 ? 1 : cos(p * pi/2), pan(p, right) = p >= 0 ? 1 : cos(-p * pi/2).
// So a centred sound is unchanged, half right leaves the left at -3 dB, full right silences
// the left; a mono clip feeds both channels, a stereo clip's channels are scaled in place.
// Gain changes while playing are ramped over one block so they do not click.
//
// Pitch is the playback rate (2 plays an octave up and ends in half the time), multiplied by the
// pitch of every mixer group on the way to the listener, and resampled with 4-point cubic
// interpolation. Negative pitch plays backwards: started from the beginning it starts at the
// end. Pitch 0 holds the position: the voice stays playing and sounds nothing.
#pragma once

#include "engine/audio/Export.h"

#include "engine/audio/AudioClipData.h"

#include <memory>

namespace engine {

class AudioMixerGroup;

namespace audio_internal {
class MixerCore;
}

class ENGINE_AUDIO_API AudioVoice {
public:
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Setting a clip stops the voice and rewinds it.
    void SetClip(std::shared_ptr<const AudioClipData> clip);
    std::shared_ptr<const AudioClipData> clip() const;

    // Starts from the current position (the start after Stop or a natural end; wherever
    // SetTime put it; where Pause left it). Play on a playing voice restarts from the start.
    // Without a clip nothing happens.
    void Play();
    // Play at `time` on the audio clock (Mixer::dspTime, seconds): the first sample sounds on
    // exactly that frame of the mix, whatever the block size; a time already past starts at once.
    // Until then the voice is playing (isPlaying) but silent and keeps its place.
    void PlayScheduled(double time);
    // Moves the start of a voice still waiting for it; nothing once it has started.
    void SetScheduledStartTime(double time);
    // Ends a playing voice on exactly the frame of `time`, as Stop would there.
    void SetScheduledEndTime(double time);
    // Stops and rewinds.
    void Stop();
    // Halts, keeping the position; UnPause continues from exactly there.
    void Pause();
    void UnPause();
    // True while playing, not paused and the mixer is not globally paused.
    bool isPlaying() const;
    bool isPaused() const;

    // Playback position in seconds, and in samples at the clip's own rate.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);

    bool loop() const;
    void SetLoop(bool loop);
    // -3 to 3.
    float pitch() const;
    void SetPitch(float pitch);
    // 0 to 1.
    float volume() const;
    void SetVolume(float volume);
    // -1 (left) to 1 (right).
    float panStereo() const;
    void SetPanStereo(float pan);
    // 0 (plain 2D sound) to 1 (fully positioned by the spatial gain and pan).
    float spatialBlend() const;
    void SetSpatialBlend(float blend);
    // The positioned part, worked out by the caller from the listener (AudioRolloff.h):
    // distance gain 0..1 and pan -1..1.
    void SetSpatial(float gain, float pan);
    float spatialGain() const;
    float spatialPan() const;
    // A muted voice keeps time silently.
    bool mute() const;
    void SetMute(bool mute);
    // 0 (most important) to 256; when more voices play than the mixer mixes, the ones with
    // the highest numbers keep time silently.
    int priority() const;
    void SetPriority(int priority);
    // Null routes to the listener directly. A group of another Mixer is refused (false).
    bool SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return m_Output; }

    // What reaches the listener from this voice at this moment, read under one lock.
    struct Heard {
        bool started = false; // played and not stopped or ended (paused or held included)
        bool paused = false;  // by Pause
        bool held = false;    // by the mixer's pause (the app's or the listener's)
        bool muted = false;
        // The voice's volume with its positioned gain mixed in by the blend, times the volume of
        // every mixer group on its way to the listener and the master volume: 0 while muted,
        // paused or held. The pan is left out (it moves sound between the sides).
        float volume = 0.0f;
        // The playback rate with the pitch of every group on the way.
        float pitch = 1.0f;
        // The 2D pan and the positioned pan mixed by the spatial blend.
        float pan = 0.0f;
        bool loop = false;
    };
    Heard heard() const;

    struct Passkey {
    private:
        Passkey() = default;
        friend class Mixer;
    };
    AudioVoice(Passkey, std::shared_ptr<audio_internal::MixerCore> core);

private:
    std::shared_ptr<audio_internal::MixerCore> m_Core;
    int m_Index = -1;
    std::shared_ptr<AudioMixerGroup> m_Output;
};

// The balance law described above, for one pan value.
ENGINE_AUDIO_API void StereoPanGains(float pan, float& left, float& right);
// The full per-channel gain of a voice's settings, as the mixer applies it.
void VoiceChannelGains(float volume, float panStereo, float spatialBlend, float spatialGain, float spatialPan,
                       float& left, float& right);

} // namespace engine
