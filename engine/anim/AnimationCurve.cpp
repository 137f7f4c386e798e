// AnimationCurve: piecewise evaluation; Smooth is a cubic Hermite segment with Catmull-Rom
// tangents (flat at the first and last key), so it passes through every key.
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

// Evaluates a curve over keys sorted by time, an order the constructor and AddKey both keep and
// Evaluate relies on. Evaluate holds the end values outside the keys, otherwise finds the
// surrounding pair and blends it, asking Tangent for slopes when smooth.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation)
    : m_Keys(std::move(keys)), m_Interpolation(interpolation) {
    std::stable_sort(m_Keys.begin(), m_Keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(float time, float value) {
    auto it =
        std::upper_bound(m_Keys.begin(), m_Keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    m_Keys.insert(it, Keyframe{time, value});
}

// Slope through the two neighbours, in value per second: keys (0, 0), (1, 2), (4, 6) give the
// middle one 6 / 4 = 1.5.
float AnimationCurve::Tangent(size_t i) const {
    if (i == 0 || i + 1 >= m_Keys.size()) return 0.0f;
    const Keyframe& a = m_Keys[i - 1];
    const Keyframe& b = m_Keys[i + 1];
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    if (time <= m_Keys.front().time) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;
    // The checks above leave time strictly between the first and last key, so the search stops at
    // a valid i.
    size_t i = 1;
    while (i < m_Keys.size() && m_Keys[i].time < time) ++i;
    const Keyframe& a = m_Keys[i - 1];
    const Keyframe& b = m_Keys[i];
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float t = (time - a.time) / span;
    switch (m_Interpolation) {
    case CurveInterpolation::Constant: return a.value;
    case CurveInterpolation::Linear: return a.value + (b.value - a.value) * t;
    case CurveInterpolation::Smooth: {
        const float t2 = t * t, t3 = t2 * t;
        const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
        // Tangents are per second, so span scales them to the segment. With those keys at time
        // 2.5, t is 0.5 and the result is 1 + 0.5625 + 3 + 0 = 4.5625.
        return h00 * a.value + h10 * span * Tangent(i - 1) + h01 * b.value + h11 * span * Tangent(i);
    }
    }
    return a.value;
}

} // namespace engine
