// The bus reverb: comb and all-pass delay lines tuned for a medium room.
#include "engine/audio/internal/Reverb.h"

#include <algorithm>
#include <cmath>

namespace engine::audio_internal {

namespace {

// Delay lengths in frames at 44.1 kHz, mutually prime so the echoes do not pile up; scaled to the
// mixer's rate. The right channel adds kStereoSpread.
constexpr int kCombTuning[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPassTuning[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kTuningRate = 44100.0f;

// Medium room: the combs feed back 0.84 of their output through a gentle low-pass (damping 0.2),
// which rings for about a second and loses the highs first.
constexpr float kFeedback = 0.84f;
constexpr float kDamping = 0.2f;
constexpr float kAllPassFeedback = 0.5f;
// Keeps the sum of eight combs near the input's level.
constexpr float kInputGain = 0.015f;
constexpr float kWetScale = 3.0f;

float Denormal(float v) { return std::abs(v) < 1e-20f ? 0.0f : v; }

} // namespace

Reverb::Reverb(float sampleRate) {
    const float scale = sampleRate / kTuningRate;
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < kCombs; ++i)
            m_Combs[c][i].buffer.assign(static_cast<std::size_t>((kCombTuning[i] + c * kStereoSpread) * scale), 0.0f);
        for (int i = 0; i < kAllPasses; ++i)
            m_AllPasses[c][i].buffer.assign(static_cast<std::size_t>((kAllPassTuning[i] + c * kStereoSpread) * scale),
                                            0.0f);
    }
}

void Reverb::Clear() {
    for (int c = 0; c < 2; ++c) {
        for (Line& l : m_Combs[c]) {
            std::fill(l.buffer.begin(), l.buffer.end(), 0.0f);
            l.store = 0.0f;
        }
        for (Line& l : m_AllPasses[c]) std::fill(l.buffer.begin(), l.buffer.end(), 0.0f);
    }
}

void Reverb::Process(float* buffer, int frames, float wet) {
    const float gain = wet * kWetScale;
    for (int i = 0; i < frames; ++i) {
        // Both channels are read before either is written.
        const float input = (buffer[2 * i] + buffer[2 * i + 1]) * kInputGain;
        for (int c = 0; c < 2; ++c) {
            float sum = 0.0f;
            for (Line& comb : m_Combs[c]) {
                const float delayed = comb.buffer[comb.index];
                comb.store = Denormal(delayed * (1.0f - kDamping) + comb.store * kDamping);
                comb.buffer[comb.index] = input + comb.store * kFeedback;
                if (++comb.index == static_cast<int>(comb.buffer.size())) comb.index = 0;
                sum += delayed;
            }
            for (Line& pass : m_AllPasses[c]) {
                const float delayed = pass.buffer[pass.index];
                pass.buffer[pass.index] = Denormal(sum + delayed * kAllPassFeedback);
                if (++pass.index == static_cast<int>(pass.buffer.size())) pass.index = 0;
                sum = delayed - sum;
            }
            buffer[2 * i + c] += sum * gain;
        }
    }
}

} // namespace engine::audio_internal
