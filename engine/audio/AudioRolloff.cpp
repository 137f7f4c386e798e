// Roll-off curves and the pan of a direction.
#include "engine/audio/AudioRolloff.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// std::clamp would let NaN through, so non-finite values become silence; that includes +infinity,
// which gives 0 and not 1.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
} // namespace

float AudioRolloff::Logarithmic(float distance, float minDistance, float maxDistance) {
    const float lo = std::max(minDistance, 0.0f);
    // Raising the far limit to the near one keeps swapped distances from giving a reversed range.
    const float hi = std::max(maxDistance, lo);
    if (!(distance > lo)) return 1.0f; // also for NaN: treat as at the listener
    // With limits 1 and 500, distance 4 gives 0.25 and 1000 is held at 1/500. If both limits are
    // 0, the 0/0 becomes 0 in Clamp01.
    return Clamp01(lo / std::min(distance, hi));
}

float AudioRolloff::Linear(float distance, float minDistance, float maxDistance) {
    const float lo = std::max(minDistance, 0.0f);
    const float hi = std::max(maxDistance, lo);
    if (!(distance > lo)) return 1.0f;
    // Past this test lo < distance < hi, so the divisor below is positive. With limits 1 and 5,
    // distance 2 gives 3/4.
    if (distance >= hi) return 0.0f;
    return Clamp01((hi - distance) / (hi - lo));
}

float AudioRolloff::Custom(float distance, float maxDistance, std::span<const AudioRolloffKey> curve) {
    if (curve.empty()) return 1.0f;
    // Without a usable maximum, the listener's own position reads the curve's start and anything
    // farther its end.
    const float x = maxDistance > 0.0f ? Clamp01(distance / maxDistance) : (distance > 0.0f ? 1.0f : 0.0f);
    if (x <= curve.front().distance) return Clamp01(curve.front().gain);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const AudioRolloffKey& a = curve[i - 1];
        const AudioRolloffKey& b = curve[i];
        if (x <= b.distance) {
            const float span = b.distance - a.distance;
            const float t = span > 0.0f ? (x - a.distance) / span : 1.0f;
            // Keys (0, 1) and (0.5, 0.2) at x = 0.25 give t = 0.5 and gain 0.6.
            return Clamp01(a.gain + (b.gain - a.gain) * t);
        }
    }
    return Clamp01(curve.back().gain);
}

float AudioRolloff::Gain(float distance) const {
    switch (mode) {
    case AudioRolloffMode::Linear: return Linear(distance, minDistance, maxDistance);
    case AudioRolloffMode::Custom: return Custom(distance, maxDistance, customCurve);
    case AudioRolloffMode::Logarithmic:
    default: return Logarithmic(distance, minDistance, maxDistance);
    }
}

float SpatialPan(float x, float y, float z) {
    const float length = std::sqrt(x * x + y * y + z * z);
    // Written as a negation so that NaN also ends up centred, as does a source too close to have a
    // direction.
    if (!(length > 1e-6f) || !std::isfinite(length)) return 0.0f;
    // (3, 0, 4) has length 5 and pans to 0.6; so does (3, 0, -4), behind the listener.
    return std::clamp(x / length, -1.0f, 1.0f);
}

} // namespace engine
