// The engine's software mixer: 48 kHz stereo float, rendered in blocks of at most kBlockFrames.
// Voices (AudioVoice.h) play clips into mixer groups (AudioMixer.h); the groups sum into the
// listener's master bus, scaled by the master volume and silenced by the global pause. Last on the
// way out, a peak limiter (internal/PeakLimiter.h) keeps the output at or under -1 dBFS: instant
// attack without look-ahead (no latency), a 50 ms hold and a slow release; a mix that stays under
// the ceiling passes unchanged, so the music and effects levels are what their sources set.
//
// Output is pulled, never pushed:
//   - OpenOutput() opens an SDL2 audio device whose audio thread pulls blocks; when no real
//     device can be opened (no sound card, SDL_AUDIODRIVER=dummy, CI) it falls back to a silent
//     output whose own thread consumes blocks at the same real-time rate, so positions and
//     is-playing advance exactly as they would with sound.
//   - Without an output the mixer is in manual mode: Render() is called by the owner (tests),
//     nothing runs on its own and every result is deterministic.
//
// Threads: one mutex guards all mixer state. The rendering thread takes it once per block
// (a few tens of microseconds); control calls take it for a few field writes. Nothing on the
// rendering side allocates or frees in the steady state: voice and group storage and all
// scratch buffers are sized by the controlling thread when voices and groups are made, and
// clips are only ever released by the controlling thread.
//
// Leans on SDL2 (audio devices) and the standard thread library.
#pragma once

#include "engine/audio/Export.h"

#include "engine/audio/AudioClipData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioVoice;
class AudioMixer;

namespace audio_internal {
class MixerCore;
class AudioOutput;
} // namespace audio_internal

class ENGINE_AUDIO_API Mixer {
public:
    static constexpr int kSampleRate = kAudioMixerRate;
    static constexpr int kChannels = 2;
    // Largest block rendered under one lock; control changes take effect between blocks.
    static constexpr int kBlockFrames = 256;
    // Real voices mixed at once by default; quieter-priority voices beyond it keep time silently.
    static constexpr int kDefaultMaxRealVoices = 32;
    // No output sample is louder than this: -1 dBFS, 10^(-1/20).
    static constexpr float kLimiterCeiling = 0.891250938f;

    enum class OutputMode { Manual, Device, Silent };

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Opens the SDL audio device, or the silent real-time output when there is none.
    // Returns which one is running; a second call keeps the output already open.
    OutputMode OpenOutput();
    // Opens the silent real-time output even when a device exists (headless runs).
    OutputMode OpenSilentOutput();
    // Stops the output thread or device; the mixer returns to manual mode.
    void CloseOutput();
    OutputMode Output() const;
    // The device's name, or why the silent output was chosen.
    std::string OutputDescription() const;

    // Manual mode: renders `frames` frames of interleaved stereo into `out`. With an output
    // open this would take blocks from under it, so only owners without an output call it.
    void Render(float* out, int frames);
    std::vector<float> Render(int frames);

    // A new voice, stopped, without a clip, routed to the master bus.
    std::unique_ptr<AudioVoice> CreateVoice();
    // A new mixer asset whose "Master" group feeds the listener.
    std::shared_ptr<AudioMixer> CreateAudioMixer(std::string name);

    // The listener's volume, 0 (silent) to 1 (full).
    void SetMasterVolume(float volume);
    float MasterVolume() const;
    // The app's pause: while set nothing advances, not even the audio clock, the output is silent
    // and voices report not playing; clearing it resumes every voice where it was and every
    // scheduled start or end as far ahead as it was.
    void SetPaused(bool paused);
    bool IsPaused() const;

    void SetMaxRealVoices(int count);
    int MaxRealVoices() const;

    // Frames mixed since the mixer was made, not counting the pause's silence (the audio clock),
    // and the same in seconds.
    std::uint64_t RenderedFrames() const;
    double dspTime() const;

private:
    std::shared_ptr<audio_internal::MixerCore> m_Core;
    std::unique_ptr<audio_internal::AudioOutput> m_Output;
    std::string m_OutputDescription;
};

} // namespace engine
