// AnimationCurve: a value over time given by keys, each with a time, a value and the slopes the
// curve has as it comes into the key and as it leaves it. Between two keys the curve is the cubic
// Hermite segment through both values with the first key's out-slope and the second's in-slope; an
// infinite slope on either side holds the first value until the second key (a step).
//
// Keys can carry their own slopes (Free), or have them made from their neighbours: straight
// between keys (Linear), eased through them, flat at the ends (Smooth), or held (Constant). Before
// the first key and after the last the curve clamps, loops or ping-pongs (preWrapMode,
// postWrapMode; Default, Once and ClampForever clamp). Particles and game code share it.
#pragma once

#include "engine/core/Export.h"

#include <cstddef>
#include <vector>

namespace engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

enum class CurveInterpolation { Linear = 0, Smooth = 1, Constant = 2, Free = 3 };

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes in value per second; only kept as given on a Free curve.
    float inTangent = 0;
    float outTangent = 0;
};

class ENGINE_CORE_API AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation = CurveInterpolation::Linear);

    // The usual shapes: a straight line, and an ease in and out (flat at both keys).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;
    // The same value; `segment` is the caller's note of the keys the last time fell between, tried
    // first (and the next ones after it) before a search, so a curve read at a time that moves a
    // little each frame finds its keys at once. Any value serves; it is updated.
    float Evaluate(float time, std::size_t& segment) const;
    float operator()(float time) const { return Evaluate(time); }
    const std::vector<Keyframe>& keys() const { return m_Keys; }
    std::size_t keyCount() const { return m_Keys.size(); }
    // Keys are kept sorted by time; the index of the new key. On a curve whose slopes are made
    // from the keys, the slopes are made again.
    std::size_t AddKey(float time, float value);
    std::size_t AddKey(const Keyframe& key);
    void RemoveKey(std::size_t index);
    CurveInterpolation interpolation() const { return m_Interpolation; }
    void SetInterpolation(CurveInterpolation i);
    WrapMode preWrapMode() const { return m_PreWrapMode; }
    void SetPreWrapMode(WrapMode mode) { m_PreWrapMode = mode; }
    WrapMode postWrapMode() const { return m_PostWrapMode; }
    void SetPostWrapMode(WrapMode mode) { m_PostWrapMode = mode; }
    // Time of the last key; 0 without keys.
    float length() const { return m_Keys.empty() ? 0.0f : m_Keys.back().time; }

private:
    void MakeTangents();
    float EvaluateInside(float time, std::size_t& segment) const;

    std::vector<Keyframe> m_Keys;
    CurveInterpolation m_Interpolation = CurveInterpolation::Linear;
    WrapMode m_PreWrapMode = WrapMode::ClampForever;
    WrapMode m_PostWrapMode = WrapMode::ClampForever;
};

} // namespace engine
