// AnimationCurve: slopes made from the keys, time folded into the keys' span by the wrap modes,
// and the Hermite segment between the two keys around a time.
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Keeps a time-sorted key list and reads values from it. Each change to the keys or the
// interpolation runs MakeTangents, so reads use slopes that are already stored. Evaluate deals
// with empty curves, odd times and wrapping first, then passes a time strictly between the first
// and last key to EvaluateInside, which picks two neighbouring keys and blends them. The caller's
// segment number is only a hint that saves a search and never changes the result.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation)
    : m_Keys(std::move(keys)), m_Interpolation(interpolation) {
    // A stable sort keeps keys that share a time in the order given. That order matters: such keys
    // form a jump, and the last of them starts the next segment.
    std::stable_sort(m_Keys.begin(), m_Keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    MakeTangents();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}}, CurveInterpolation::Linear);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}}, CurveInterpolation::Smooth);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    // Uses Linear rather than the held interpolation: equal values give zero slopes, so the line
    // is flat either way.
    return AnimationCurve({{timeStart, value}, {timeEnd, value}}, CurveInterpolation::Linear);
}

std::size_t AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }

// upper_bound places the new key after existing keys of the same time: adding time 1 to keys at 0,
// 1, 2 returns index 2.
std::size_t AnimationCurve::AddKey(const Keyframe& key) {
    auto it =
        std::upper_bound(m_Keys.begin(), m_Keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    // Taken before the insert, which may reallocate the keys and invalidate the iterator.
    const auto index = static_cast<std::size_t>(it - m_Keys.begin());
    m_Keys.insert(it, key);
    MakeTangents();
    return index;
}

void AnimationCurve::RemoveKey(std::size_t index) {
    if (index >= m_Keys.size()) return;
    m_Keys.erase(m_Keys.begin() + static_cast<std::ptrdiff_t>(index));
    MakeTangents();
}

// Switching to Free leaves the slopes last made in place, as a starting point for editing.
void AnimationCurve::SetInterpolation(CurveInterpolation i) {
    m_Interpolation = i;
    MakeTangents();
}

void AnimationCurve::MakeTangents() {
    const std::size_t n = m_Keys.size();
    auto slope = [&](std::size_t a, std::size_t b) {
        const float dt = m_Keys[b].time - m_Keys[a].time;
        // Keys at the same time would divide by zero, so their slope counts as flat. Keys (1, 3)
        // and (3, 7) give 4 / 2 = 2.
        return dt > 0 ? (m_Keys[b].value - m_Keys[a].value) / dt : 0.0f;
    };
    for (std::size_t i = 0; i < n; ++i) {
        Keyframe& k = m_Keys[i];
        switch (m_Interpolation) {
        case CurveInterpolation::Free: break;
        // Infinity is the marker for a step: EvaluateInside sees a slope that is not finite and
        // holds the first key's value.
        case CurveInterpolation::Constant: k.inTangent = k.outTangent = std::numeric_limits<float>::infinity(); break;
        case CurveInterpolation::Linear:
            k.inTangent = i > 0 ? slope(i - 1, i) : 0.0f;
            k.outTangent = i + 1 < n ? slope(i, i + 1) : 0.0f;
            break;
        case CurveInterpolation::Smooth:
            // Catmull-Rom through the neighbours; flat at the first and last key.
            k.inTangent = k.outTangent = (i == 0 || i + 1 >= n) ? 0.0f : slope(i - 1, i + 1);
            break;
        }
    }
}

float AnimationCurve::Evaluate(float time) const {
    std::size_t segment = 0;
    return Evaluate(time, segment);
}

float AnimationCurve::Evaluate(float time, std::size_t& segment) const {
    if (m_Keys.empty()) return 0.0f;
    const float first = m_Keys.front().time, last = m_Keys.back().time;
    const float span = last - first;
    // NaN fails every comparison below, so it would get past both clamps, and the search would
    // then return an index beyond the last key.
    if (std::isnan(time)) return m_Keys.front().value;
    // An endless time has no place in a loop: it holds the end it lies beyond, whatever the wrap.
    if (std::isinf(time)) return time < 0 ? m_Keys.front().value : m_Keys.back().value;
    const bool before = time<first, after = time> last;
    // A zero span (one key, or all at one time) cannot be folded, as fmod by zero gives NaN; the
    // clamps below answer instead.
    if ((before || after) && span > 0) {
        const WrapMode mode = before ? m_PreWrapMode : m_PostWrapMode;
        if (mode == WrapMode::Loop) {
            // fmod keeps the sign of its first argument, hence the correction. With keys from 1 to
            // 3, time 6 gives 1 and reads at 2, while time 0.5 gives -0.5, then 1.5, and reads at
            // 2.5.
            float u = std::fmod(time - first, span);
            if (u < 0) u += span;
            time = first + u;
        } else if (mode == WrapMode::PingPong) {
            // One cycle is there and back, twice the span. With keys from 1 to 3, time 4 gives 3,
            // which mirrors to 4 - 3 = 1 and reads at 2.
            float u = std::fmod(std::fabs(time - first), 2 * span);
            if (u > span) u = 2 * span - u;
            time = first + u;
        }
    }
    // Also catches a folded time that lands on or rounds to an end, which keeps EvaluateInside's
    // precondition.
    if (time <= first) return m_Keys.front().value;
    if (time >= last) return m_Keys.back().value;
    return EvaluateInside(time, segment);
}

float AnimationCurve::EvaluateInside(float time, std::size_t& segment) const {
    // The segment is named by its second key, the first key after the time (what a search by time
    // finds); the time lies strictly inside the keys' span here, so one exists past the first key.
    const std::size_t n = m_Keys.size();
    // The bounds test makes any hint harmless, even the largest size_t, whose successor wraps to 0
    // and is refused.
    auto ends = [&](std::size_t i) { return i > 0 && i < n && m_Keys[i - 1].time <= time && time < m_Keys[i].time; };
    if (!ends(segment)) {
        if (ends(segment + 1)) ++segment;
        else
            segment = static_cast<std::size_t>(std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                                                [](float t, const Keyframe& k) { return t < k.time; }) -
                                               m_Keys.begin());
    }
    const Keyframe& b = m_Keys[segment];
    const Keyframe& a = m_Keys[segment - 1];
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // Slopes are per unit of time, but the blend runs over t from 0 to 1, so they are scaled by
    // the segment's length.
    const float m0 = a.outTangent * dt, m1 = b.inTangent * dt;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return a.value;
    const float t = (time - a.time) / dt;
    const float t2 = t * t, t3 = t2 * t;
    // With flat slopes from (0, 0) to (2, 10), time 0.5 gives t = 0.25 and h01 = 0.15625, so the
    // value is 1.5625.
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * m0 + h01 * b.value + h11 * m1;
}

} // namespace engine
