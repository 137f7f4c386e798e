// ColorGradient: key sorting and linear blending.
#include "framework/core/Utils/Gradients/ColorGradient.h"

#include <algorithm>

namespace VumoUtils {

// Both key lists are put into ascending time order once, at construction, and Evaluate depends on
// that order. Each call samples the colour keys and the alpha keys separately with the same
// search, so the two lists may differ in length and in times.
ColorGradient::ColorGradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys)
    : m_ColorKeys(std::move(colorKeys)), m_AlphaKeys(std::move(alphaKeys)) {
    // A stable sort keeps keys of equal time in the order given. That order matters: at the shared
    // time the first of them is returned, and just above it blending starts from the last, which
    // makes a hard step.
    std::stable_sort(m_ColorKeys.begin(), m_ColorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(m_AlphaKeys.begin(), m_AlphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

namespace {
template <class Key, class Get, class Lerp>
auto Blend(const std::vector<Key>& keys, float t, Get get, Lerp lerp, decltype(get(keys[0])) none) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // For keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25.
            const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return lerp(get(keys[i - 1]), get(keys[i]), f);
        }
    }
    return get(keys.back());
}
} // namespace

engine::Color ColorGradient::Evaluate(float time) const {
    const engine::Color rgb = Blend(
        m_ColorKeys, time, [](const ColorKey& k) { return k.color; },
        [](const engine::Color& a, const engine::Color& b, float f) { return engine::Color::Lerp(a, b, f); },
        engine::Color::white());
    const float alpha = Blend(
        m_AlphaKeys, time, [](const AlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; }, 1.0f);
    // Alpha comes from the alpha keys alone; an alpha stored in a colour key has no effect.
    return {rgb.r, rgb.g, rgb.b, alpha};
}

} // namespace VumoUtils
