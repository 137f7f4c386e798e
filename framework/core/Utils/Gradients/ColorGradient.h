// ColorGradient: a colour that changes along 0..1, given by colour keys and alpha keys (each at
// a time in 0..1) and blended linearly between neighbouring keys; before the first key and after
// the last the end key's value holds. The sky backdrop bakes a list of these into a ramp texture.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Math.h"

#include <vector>

namespace VumoUtils {

class FRAMEWORK_CORE_API ColorGradient {
public:
    struct ColorKey {
        engine::Color color;
        float time = 0.0f;
    };
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
    };

    ColorGradient() = default;
    ColorGradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);

    // White and opaque without keys.
    engine::Color Evaluate(float time) const;
    const std::vector<ColorKey>& colorKeys() const { return m_ColorKeys; }
    const std::vector<AlphaKey>& alphaKeys() const { return m_AlphaKeys; }

private:
    std::vector<ColorKey> m_ColorKeys;
    std::vector<AlphaKey> m_AlphaKeys;
};

} // namespace VumoUtils
