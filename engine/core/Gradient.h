// Gradient: a colour over a 0-to-1 span, given by colour keys (red, green, blue at a time) and
// alpha keys (opacity at a time), each list sorted by time. Between two keys the value blends
// straight (Blend) or holds the later key's value (Fixed); before the first key and after the last
// it holds the end key. No keys: white, opaque.
#pragma once

#include "engine/core/Export.h"

#include "engine/core/Math.h"

#include <vector>

namespace engine {

struct GradientColorKey {
    Color color = Color::white(); // its alpha is not used
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class ENGINE_CORE_API Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    // From one colour to another, alpha included.
    static Gradient Between(const Color& from, const Color& to);

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return m_ColorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_AlphaKeys; }
    GradientMode mode = GradientMode::Blend;

    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> m_ColorKeys;
    std::vector<GradientAlphaKey> m_AlphaKeys;
};

} // namespace engine
