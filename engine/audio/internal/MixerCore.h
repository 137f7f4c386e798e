// The state shared by the Mixer's handles and its rendering thread, and the block renderer.
// Every member below `mutex` is guarded by it. Handles (AudioVoice, AudioMixerGroup, AudioMixer)
// change it under the lock from the controlling thread; Render() takes the lock per block.
// Storage grows only on the controlling thread, so rendering never allocates.
#pragma once

#include "engine/audio/AudioClipData.h"
#include "engine/audio/internal/PeakLimiter.h"
#include "engine/audio/internal/Reverb.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine::audio_internal {

// The listener's bus: index 0 of the group table, with no AudioMixerGroup handle.
inline constexpr int kListenerBus = 0;

enum class VoiceState : std::uint8_t { Stopped, Playing, Paused };

// An end frame that is never reached.
inline constexpr std::uint64_t kNeverFrame = ~std::uint64_t{0};

// A second-order filter section (transposed direct form II) for interleaved stereo.
struct Biquad {
    bool active = false;
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float z1[2] = {0, 0};
    float z2[2] = {0, 0};

    void SetLowpass(float hertz, float sampleRate);
    void SetHighpass(float hertz, float sampleRate);
    void Bypass();
    void Process(float* interleaved, int frames);
};

struct VoiceSlot {
    bool alive = false;
    std::shared_ptr<const AudioClipData> clip; // released only by the controlling thread
    VoiceState state = VoiceState::Stopped;
    double position = 0.0; // in mixer-rate frames of the clip
    bool loop = false;
    float pitch = 1.0f;
    float volume = 1.0f;
    float panStereo = 0.0f;
    float spatialBlend = 0.0f;
    float spatialGain = 1.0f;
    float spatialPan = 0.0f;
    bool mute = false;
    int priority = 128;
    int bus = kListenerBus;
    // The gains of the last block, ramped from when `ramp` is set.
    float lastLeft = 0.0f;
    float lastRight = 0.0f;
    bool ramp = false;
    // The mixer frames (of the audio clock) where a Playing voice starts and stops sounding:
    // 0 and kNeverFrame for a plain Play. Frames before the start keep the voice's place.
    std::uint64_t startFrame = 0;
    std::uint64_t endFrame = kNeverFrame;
};

struct BusNode {
    bool alive = false;
    int parent = kListenerBus;
    float volumeDb = 0.0f;
    float pitch = 1.0f;
    float lowpassHz = 22000.0f;
    float highpassHz = 10.0f;
    Biquad lowpass;
    Biquad highpass;
    float reverbMb = -10000.0f;     // AudioMixerGroup::kReverbOffMb
    std::unique_ptr<Reverb> reverb; // made when the reverb is first turned up
    float lastGain = 1.0f;
    bool ramp = false;
    float effectivePitch = 1.0f; // worked out per block
    std::vector<float> buffer;   // kBlockFrames stereo frames, sized when made
};

class MixerCore {
public:
    MixerCore();

    // Renders any number of frames, one locked block at a time. Any thread.
    void Render(float* out, int frames);

    // Controlling-thread helpers; call with `mutex` held.
    int AddVoice();
    void RemoveVoice(int index);
    int AddBus(int parent);
    void RemoveBus(int index);
    void SetBusParent(int index, int parent);
    // True when `ancestor` is `index` or lies on its way to the listener.
    bool IsOnPath(int ancestor, int index) const;
    void SetBusLowpass(BusNode& bus, float hertz);
    void SetBusHighpass(BusNode& bus, float hertz);
    void SetBusReverb(BusNode& bus, float millibels);

    mutable std::mutex mutex;
    std::vector<VoiceSlot> voices;
    std::vector<BusNode> buses;
    float masterVolume = 1.0f;
    bool paused = false;
    int maxRealVoices = 32;
    std::uint64_t renderedFrames = 0;

private:
    void RenderBlock(float* out, int frames);
    void MixVoice(VoiceSlot& voice, float* dst, int frames, double rate, bool audible);
    void RebuildOrder();

    std::vector<int> m_FreeVoices;
    std::vector<int> m_FreeBuses;
    std::vector<int> m_Order;   // live buses, deepest first, the listener last
    std::vector<int> m_Playing; // scratch with room for every voice
    float m_LastMaster = 1.0f;
    bool m_MasterRamp = false;
    PeakLimiter m_Limiter; // after the master volume, last on the way out
};

float DecibelsToGain(float decibels);

} // namespace engine::audio_internal
