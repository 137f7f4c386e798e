// AnimationCurve: a value over time given by keys, straight between keys (Linear), eased through
// them with tangents that follow their neighbours and lie flat at the ends (Smooth), or held until
// the next key (Constant). Before the first key and after the last the curve holds their values.
#pragma once

#include "engine/anim/Export.h"

#include <cstddef>
#include <vector>

namespace engine {

enum class CurveInterpolation { Linear = 0, Smooth = 1, Constant = 2 };

struct Keyframe {
    float time = 0;
    float value = 0;
};

class ENGINE_ANIM_API AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation = CurveInterpolation::Linear);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return m_Keys; }
    // Keys are kept sorted by time.
    void AddKey(float time, float value);
    CurveInterpolation interpolation() const { return m_Interpolation; }
    void SetInterpolation(CurveInterpolation i) { m_Interpolation = i; }
    // Time of the last key; 0 without keys.
    float length() const { return m_Keys.empty() ? 0.0f : m_Keys.back().time; }

private:
    float Tangent(std::size_t i) const;

    std::vector<Keyframe> m_Keys;
    CurveInterpolation m_Interpolation = CurveInterpolation::Linear;
};

} // namespace engine
