// The master bus's peak limiter (PeakLimiter.h).
#include "engine/audio/internal/PeakLimiter.h"

#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio_internal {

namespace {
constexpr float kCeiling = Mixer::kLimiterCeiling;
// A cut smaller than this is none, so quiet signals pass unchanged once the gain has recovered.
constexpr float kUnitySnap = 1e-5f;
} // namespace

PeakLimiter::PeakLimiter()
    : m_Release(static_cast<float>(std::exp(-1.0 / (static_cast<double>(kReleaseSeconds) * Mixer::kSampleRate)))) {}

void PeakLimiter::Process(float* buf, int frames) {
    for (int i = 0; i < frames; ++i) {
        float& left = buf[2 * i];
        float& right = buf[2 * i + 1];
        if (!std::isfinite(left)) left = 0.0f;
        if (!std::isfinite(right)) right = 0.0f;
        const float peak = std::max(std::abs(left), std::abs(right));
        const float gain = 1.0f - m_Cut;
        if (peak * gain > kCeiling) {
            m_Cut = 1.0f - kCeiling / peak;
            m_Hold = kHoldFrames;
        } else if (peak * gain >= kCeiling * kHoldBand) {
            m_Hold = kHoldFrames;
        } else if (m_Hold > 0) {
            --m_Hold;
        } else if (m_Cut > 0.0f) {
            // The cut shrinks, not the gain grows: a gain near 1 would stall in float steps.
            m_Cut *= m_Release;
            if (m_Cut < kUnitySnap) m_Cut = 0.0f;
        }
        if (m_Cut == 0.0f) continue;
        // The clamp only catches the last bit of rounding in gain * peak.
        left = std::clamp(left * (1.0f - m_Cut), -kCeiling, kCeiling);
        right = std::clamp(right * (1.0f - m_Cut), -kCeiling, kCeiling);
    }
}

} // namespace engine::audio_internal
