// Block rendering of the mixer.
//
// [SECTION] Filters      - the low-pass and high-pass sections and the reverb of the buses
// [SECTION] Storage      - voices and buses made and removed by the controlling thread
// [SECTION] Rendering    - one block: bus pitches, voices into buses, buses into the listener,
//                          the master volume and the limiter
#include "engine/audio/internal/MixerCore.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::audio_internal {

namespace {

constexpr int kBlock = Mixer::kBlockFrames;
constexpr float kSampleRate = static_cast<float>(Mixer::kSampleRate);

// Zeroes a filter state that has all but died away, so that a long tail does not linger in
// denormal floats, which are slow on many processors.
float Flush(float v) { return std::abs(v) < 1e-15f ? 0.0f : v; }

// One sample of channel `c` at frame `k`; outside the clip it wraps when looping, else silence.
inline float Tap(const float* data, long frames, int channels, int c, long k, bool loop) {
    if (k >= 0 && k < frames) return data[k * channels + c];
    if (!loop) return 0.0f;
    // The remainder keeps the sign of k, hence the correction: with 100 frames, k = -1 stays -1
    // and becomes 99. The count must be positive, which MixVoice checks before any tap.
    k %= frames;
    if (k < 0) k += frames;
    return data[k * channels + c];
}

// 4-point cubic (Catmull-Rom) interpolation; exact on whole frames.
inline float Interpolate(const float* data, long frames, int channels, int c, long i, float t, bool loop) {
    const float y1 = Tap(data, frames, channels, c, i, loop);
    // At whole positions the stored sample passes unaltered and the other three taps are saved.
    if (t == 0.0f) return y1;
    const float y0 = Tap(data, frames, channels, c, i - 1, loop);
    const float y2 = Tap(data, frames, channels, c, i + 1, loop);
    const float y3 = Tap(data, frames, channels, c, i + 2, loop);
    // The polynomial passes through y1 at t = 0 and y2 at t = 1. For samples 0, 1, 2, 3 and t =
    // 0.5, c1 is 1, c2 and c3 are 0, and the result is 1.5.
    const float c1 = 0.5f * (y2 - y0);
    const float c2 = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
    const float c3 = 0.5f * (y3 - y0) + 1.5f * (y1 - y2);
    return ((c3 * t + c2) * t + c1) * t + y1;
}

inline bool InClip(double pos, long frames) { return pos >= 0.0 && pos < static_cast<double>(frames); }

inline double Wrap(double pos, long frames) {
    const double n = static_cast<double>(frames);
    pos = std::fmod(pos, n);
    if (pos < 0.0) pos += n;
    // Adding n to a tiny negative remainder can round up to n itself, which would lie just outside
    // the clip.
    if (pos >= n) pos = 0.0;
    return pos;
}

// Stops the voice and rewinds it, but leaves its clip, bus and levels alone. Clearing `ramp` makes
// the next start use its gains at once instead of gliding from old ones, and the schedule is
// dropped so it cannot affect a later play.
void EndVoice(VoiceSlot& v) {
    v.state = VoiceState::Stopped;
    v.position = 0.0;
    v.ramp = false;
    v.startFrame = 0;
    v.endFrame = kNeverFrame;
}

} // namespace

float DecibelsToGain(float decibels) {
    // Written as a negated comparison so that NaN gives silence too. Above the minimum, 0 dB is 1
    // and -20 dB is 0.1.
    if (!(decibels > AudioMixerGroup::kMinVolumeDb)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

// [SECTION] Filters

namespace {
// One over the square root of two: the flattest pass band, about 3 dB down at the cutoff.
constexpr double kButterworthQ = 0.70710678118654752;
}

void Biquad::SetLowpass(float hertz, float sampleRate) {
    // Keeps the cutoff above zero and below half the sample rate, where the formulas hold; at 48
    // kHz the upper bound is 21600 Hz.
    const double f = std::clamp<double>(hertz, 10.0, 0.45 * sampleRate);
    const double w0 = 2.0 * std::numbers::pi * f / sampleRate;
    const double cosw = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * kButterworthQ);
    const double a0 = 1.0 + alpha;
    // Dividing by a0 here spares Process() a division per sample. The coefficients give a gain of
    // 1 at 0 Hz.
    b0 = static_cast<float>((1.0 - cosw) / 2.0 / a0);
    b1 = static_cast<float>((1.0 - cosw) / a0);
    b2 = b0;
    a1 = static_cast<float>(-2.0 * cosw / a0);
    a2 = static_cast<float>((1.0 - alpha) / a0);
    // The delay state is left alone, so retuning a running filter carries on without a restart.
    active = true;
}

void Biquad::SetHighpass(float hertz, float sampleRate) {
    const double f = std::clamp<double>(hertz, 10.0, 0.45 * sampleRate);
    const double w0 = 2.0 * std::numbers::pi * f / sampleRate;
    const double cosw = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * kButterworthQ);
    const double a0 = 1.0 + alpha;
    // The feedback terms match the low-pass; here b0 + b1 + b2 is zero, so a constant offset is
    // removed.
    b0 = static_cast<float>((1.0 + cosw) / 2.0 / a0);
    b1 = static_cast<float>(-(1.0 + cosw) / a0);
    b2 = b0;
    a1 = static_cast<float>(-2.0 * cosw / a0);
    a2 = static_cast<float>((1.0 - alpha) / a0);
    active = true;
}

void Biquad::Bypass() {
    active = false;
    // Clears the history so that a filter switched on again does not replay an old tail.
    z1[0] = z1[1] = z2[0] = z2[1] = 0.0f;
}

void Biquad::Process(float* buf, int frames) {
    for (int c = 0; c < 2; ++c) {
        // Transposed direct form II over interleaved stereo, with two state values per channel
        // carried from block to block.
        float s1 = z1[c], s2 = z2[c];
        for (int i = 0; i < frames; ++i) {
            const float x = buf[2 * i + c];
            const float y = b0 * x + s1;
            // Uses s2 from the previous sample, so it must run before s2 is replaced.
            s1 = b1 * x - a1 * y + s2;
            s2 = b2 * x - a2 * y;
            buf[2 * i + c] = y;
        }
        z1[c] = Flush(s1);
        z2[c] = Flush(s2);
    }
}

// [SECTION] Storage

MixerCore::MixerCore() {
    // The listener bus is the root that every route ends in, and it exists from the start.
    buses.resize(1);
    buses[kListenerBus].alive = true;
    buses[kListenerBus].buffer.assign(kBlock * 2, 0.0f);
    m_Order = {kListenerBus};
}

// Hands out a slot index, reusing freed ones first. It takes no lock itself, while Render() walks
// the same storage under the mutex, so the caller has to hold it.
int MixerCore::AddVoice() {
    int index;
    if (!m_FreeVoices.empty()) {
        index = m_FreeVoices.back();
        m_FreeVoices.pop_back();
    } else {
        index = static_cast<int>(voices.size());
        voices.emplace_back();
    }
    voices[index] = VoiceSlot{};
    voices[index].alive = true;
    // A block lists each voice at most once, so this capacity keeps the rendering thread from
    // allocating.
    m_Playing.reserve(voices.size());
    return index;
}

void MixerCore::RemoveVoice(int index) {
    // Resetting the slot lets go of its clip on the calling thread. The slot is not erased, so
    // other indices stay valid; an index must be removed only once, or two later voices would
    // share it.
    voices[index] = VoiceSlot{};
    m_FreeVoices.push_back(index);
}

int MixerCore::AddBus(int parent) {
    int index;
    if (!m_FreeBuses.empty()) {
        index = m_FreeBuses.back();
        m_FreeBuses.pop_back();
    } else {
        index = static_cast<int>(buses.size());
        buses.emplace_back();
    }
    BusNode& b = buses[index];
    // The buffer is carried across the reset so a reused bus keeps its allocation, while filters,
    // reverb and gains start afresh.
    std::vector<float> buffer = std::move(b.buffer);
    b = BusNode{};
    b.buffer = std::move(buffer);
    b.buffer.assign(kBlock * 2, 0.0f);
    b.alive = true;
    b.parent = parent;
    RebuildOrder();
    return index;
}

void MixerCore::RemoveBus(int index) {
    // The slot is only marked dead. Until it is reused, RenderBlock sends child buses and voices
    // that still name it to the listener.
    buses[index].alive = false;
    m_FreeBuses.push_back(index);
    RebuildOrder();
}

void MixerCore::SetBusParent(int index, int parent) {
    // No loop check is made here; IsOnPath(index, parent) tells beforehand whether the move would
    // put the bus beneath itself.
    buses[index].parent = parent;
    RebuildOrder();
}

// Climbs the parents from `index`, which counts as being on its own path. The step limit ends the
// walk even if the links form a circle.
bool MixerCore::IsOnPath(int ancestor, int index) const {
    for (std::size_t steps = 0; steps <= buses.size(); ++steps) {
        if (index == ancestor) return true;
        if (index == kListenerBus) return false;
        index = buses[index].parent;
    }
    return true; // a loop: never expected, but treat it as one more reason to refuse
}

void MixerCore::SetBusLowpass(BusNode& bus, float hertz) {
    bus.lowpassHz = hertz;
    // At or past the off value the filter is skipped altogether instead of being tuned to an
    // extreme cutoff.
    if (hertz >= AudioMixerGroup::kLowpassOffHz) bus.lowpass.Bypass();
    else bus.lowpass.SetLowpass(hertz, kSampleRate);
}

void MixerCore::SetBusHighpass(BusNode& bus, float hertz) {
    bus.highpassHz = hertz;
    if (hertz <= AudioMixerGroup::kHighpassOffHz) bus.highpass.Bypass();
    else bus.highpass.SetHighpass(hertz, kSampleRate);
}

void MixerCore::SetBusReverb(BusNode& bus, float millibels) {
    bus.reverbMb = millibels;
    if (millibels > AudioMixerGroup::kReverbOffMb) {
        // Built when first turned up, inside the control call, so the rendering thread never
        // allocates it; it is then kept for later use.
        if (!bus.reverb) bus.reverb = std::make_unique<Reverb>(kSampleRate);
    } else if (bus.reverb) {
        bus.reverb->Clear(); // turned up again, it starts from silence
    }
}

// Sorts live buses deepest first, so children are finished before their parent and the listener
// comes last. With bus 1 under the listener and buses 2 and 3 under bus 1, the order is 2, 3, 1,
// listener. Equal depths go by index, which keeps the order repeatable.
void MixerCore::RebuildOrder() {
    std::vector<std::pair<int, int>> byDepth; // (depth, index)
    for (int i = 0; i < static_cast<int>(buses.size()); ++i) {
        if (!buses[i].alive) continue;
        int depth = 0;
        // Counts the steps to the listener; the bound on depth stops the walk if the links form a
        // loop.
        for (int j = i; j != kListenerBus && depth <= static_cast<int>(buses.size()); j = buses[j].parent) ++depth;
        byDepth.emplace_back(depth, i);
    }
    std::sort(byDepth.begin(), byDepth.end(),
              [](auto a, auto b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    m_Order.clear();
    for (auto [depth, index] : byDepth) m_Order.push_back(index);
}

// [SECTION] Rendering

void MixerCore::Render(float* out, int frames) {
    while (frames > 0) {
        // 600 frames become blocks of 256, 256 and 88. The lock is released between them, which
        // lets control calls in.
        const int n = std::min(frames, kBlock);
        {
            std::lock_guard lock(mutex);
            RenderBlock(out, n);
        }
        out += 2 * n;
        frames -= n;
    }
}

void MixerCore::RenderBlock(float* out, int n) {
    // The pause holds the audio clock with the voices, as a phone suspends its audio output while
    // the app is away: a start or end scheduled before the pause keeps its distance and sounds as
    // far after the resume as it was due after the pause.
    if (paused) {
        // Returns before any state is touched, so filter tails, gain ramps and the limiter also
        // resume where they were.
        std::fill_n(out, 2 * n, 0.0f);
        return;
    }
    const std::uint64_t blockStart = renderedFrames;
    const std::uint64_t blockEnd = blockStart + static_cast<std::uint64_t>(n);
    renderedFrames = blockEnd;

    // Pitches compound from the listener down; the order lists parents after their children.
    for (auto it = m_Order.rbegin(); it != m_Order.rend(); ++it) {
        BusNode& b = buses[*it];
        const bool top = *it == kListenerBus || !buses[b.parent].alive;
        // A bus at pitch 2 under one at 0.5 runs at 1. A bus whose parent is dead counts as top
        // level and uses its own pitch alone.
        b.effectivePitch = *it == kListenerBus ? 1.0f : b.pitch * (top ? 1.0f : buses[b.parent].effectivePitch);
        std::fill_n(b.buffer.data(), 2 * n, 0.0f);
    }

    m_Playing.clear();
    for (int i = 0; i < static_cast<int>(voices.size()); ++i) {
        const VoiceSlot& v = voices[i];
        // A voice scheduled after this block neither sounds nor takes a real voice yet.
        if (v.alive && v.state == VoiceState::Playing && v.clip && v.startFrame < blockEnd) m_Playing.push_back(i);
    }
    const int real = std::max(maxRealVoices, 0);
    // Sorting is needed only when voices exceed the limit. Lower priority numbers come first and
    // ties go to the lower index; with 40 voices and a limit of 32, the last eight only keep time.
    if (static_cast<int>(m_Playing.size()) > real) {
        std::sort(m_Playing.begin(), m_Playing.end(), [this](int a, int b) {
            return voices[a].priority != voices[b].priority ? voices[a].priority < voices[b].priority : a < b;
        });
    }
    for (std::size_t k = 0; k < m_Playing.size(); ++k) {
        VoiceSlot& v = voices[m_Playing[k]];
        // A voice whose bus is gone is still heard, through the listener bus.
        const bool busOk = v.bus >= 0 && v.bus < static_cast<int>(buses.size()) && buses[v.bus].alive;
        BusNode& bus = buses[busOk ? v.bus : kListenerBus];
        // Scheduled starts and ends fall on their exact frame inside the block.
        const int from = v.startFrame > blockStart ? static_cast<int>(v.startFrame - blockStart) : 0;
        // The end frame itself is not played. In a block from 256 to 512, a voice starting at 300
        // and ending at 400 gets from = 44 and to = 144, so 100 frames. An end exactly at 512
        // plays this block in full and stops the voice in the next.
        const bool ends = v.endFrame < blockEnd;
        const int to = !ends ? n : v.endFrame > blockStart ? static_cast<int>(v.endFrame - blockStart) : 0;
        if (to > from)
            MixVoice(v, bus.buffer.data() + 2 * from, to - from, static_cast<double>(v.pitch) * bus.effectivePitch,
                     static_cast<int>(k) < real);
        // Also reached when no frame was mixed, as for an end already past; ending a voice that
        // MixVoice has just ended changes nothing.
        if (ends) EndVoice(v);
    }

    for (int index : m_Order) {
        if (index == kListenerBus) continue;
        BusNode& b = buses[index];
        float* buf = b.buffer.data();
        if (b.lowpass.active) b.lowpass.Process(buf, n);
        if (b.highpass.active) b.highpass.Process(buf, n);
        // Millibels are hundredths of a decibel, so -2000 gives a gain of 0.1.
        if (b.reverb && b.reverbMb > AudioMixerGroup::kReverbOffMb)
            b.reverb->Process(buf, n, std::pow(10.0f, b.reverbMb / 2000.0f));
        const float target = DecibelsToGain(b.volumeDb);
        // Volume changes glide over one block to avoid clicks. A new bus has no previous gain and
        // starts at its target.
        const float start = b.ramp ? b.lastGain : target;
        b.lastGain = target;
        b.ramp = true;
        const int parent = buses[b.parent].alive ? b.parent : kListenerBus;
        float* dst = buses[parent].buffer.data();
        if (start == target) {
            // Skipped only after the filters and reverb have run, so their state keeps moving
            // while the bus is silent.
            if (target == 0.0f) continue;
            for (int k = 0; k < 2 * n; ++k) dst[k] += buf[k] * target;
        } else {
            const float step = (target - start) / n;
            for (int i = 0; i < n; ++i) {
                // Counting from i + 1 lands the last frame on the target, where the next block
                // picks up.
                const float g = start + step * (i + 1);
                dst[2 * i] += buf[2 * i] * g;
                dst[2 * i + 1] += buf[2 * i + 1] * g;
            }
        }
    }

    const float* mix = buses[kListenerBus].buffer.data();
    const float target = masterVolume;
    // The master volume glides in the same way, and the first block starts at the set level.
    const float start = m_MasterRamp ? m_LastMaster : target;
    m_LastMaster = target;
    m_MasterRamp = true;
    const float step = (target - start) / n;
    for (int i = 0; i < n; ++i) {
        const float g = start + step * (i + 1);
        out[2 * i] = mix[2 * i] * g;
        out[2 * i + 1] = mix[2 * i + 1] * g;
    }
    // Runs after the master gain, so the ceiling holds for what actually leaves the mixer.
    m_Limiter.Process(out, n);
}

void MixerCore::MixVoice(VoiceSlot& v, float* dst, int n, double rate, bool audible) {
    const AudioClipData& clip = *v.clip;
    const long frames = clip.mixerFrames();
    // An empty clip ends the voice at once; the wrapping helpers divide by the frame count.
    if (frames <= 0) {
        EndVoice(v);
        return;
    }
    float left, right;
    VoiceChannelGains(v.volume, v.panStereo, v.spatialBlend, v.spatialGain, v.spatialPan, left, right);
    // Muting only changes the target gains, so the voice fades over one block and its position
    // keeps advancing.
    if (v.mute) left = right = 0.0f;
    const float left0 = v.ramp ? v.lastLeft : left;
    const float right0 = v.ramp ? v.lastRight : right;
    v.lastLeft = left;
    v.lastRight = right;
    v.ramp = true;

    // Pitch 0 holds the position; sounding the held sample would only be a constant offset.
    if (std::abs(rate) < 1e-9) return;

    double pos = v.position;
    // The previous gains count too: a voice going to zero still needs this block for its fade.
    const bool mix = audible && (left > 0.0f || right > 0.0f || left0 > 0.0f || right0 > 0.0f);
    if (!mix) {
        // Keeps time exactly as mixing would: positions move monotonically within a block, so
        // the voice ends iff the position after the block is outside the clip.
        pos += rate * n;
    } else {
        const float* data = clip.mixerData().data();
        const int channels = clip.channels();
        const float dl = (left - left0) / n;
        const float dr = (right - right0) / n;
        for (int i = 0; i < n; ++i) {
            // Checked before each read, so a clip that ends inside the block stops on its last
            // frame. A negative rate leaves through the front and wraps to the end when looping.
            if (!InClip(pos, frames)) {
                if (!v.loop) {
                    EndVoice(v);
                    return;
                }
                pos = Wrap(pos, frames);
            }
            const double whole = std::floor(pos);
            const long index = static_cast<long>(whole);
            const float t = static_cast<float>(pos - whole);
            const float gl = left0 + dl * (i + 1);
            const float gr = right0 + dr * (i + 1);
            const float a = Interpolate(data, frames, channels, 0, index, t, v.loop);
            // A mono clip feeds the same sample to both sides, and only the gains differ.
            const float b = channels == 2 ? Interpolate(data, frames, channels, 1, index, t, v.loop) : a;
            dst[2 * i] += a * gl;
            dst[2 * i + 1] += b * gr;
            pos += rate;
        }
    }
    // The last step may have left the clip: from position 90 of 100, ten frames at rate 1 reach
    // 100, which ends the voice now rather than in the next block.
    if (!InClip(pos, frames)) {
        if (!v.loop) {
            EndVoice(v);
            return;
        }
        pos = Wrap(pos, frames);
    }
    // Stored only for a voice that goes on; the paths that end it return earlier with the position
    // reset to 0.
    v.position = pos;
}

} // namespace engine::audio_internal
