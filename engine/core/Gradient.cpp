// Gradient: keys kept sorted, each channel found between its two neighbouring keys.
#include "engine/core/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// The value at `t` of keys sorted by time, `get` reading a key's value.
template <class Key, class Get>
auto GradientChannelAt(const std::vector<Key>& keys, float t, GradientMode mode, Get get) {
    if (!(t > keys.front().time)) return get(keys.front()); // a NaN time too: no key lies past it
    if (t >= keys.back().time) return get(keys.back());
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    auto lo = hi - 1;
    if (mode == GradientMode::Fixed) return get(*hi);
    const float span = hi->time - lo->time;
    const float f = span > 0 ? (t - lo->time) / span : 1.0f;
    return get(*lo) + (get(*hi) - get(*lo)) * f;
}

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::Between(const Color& from, const Color& to) {
    return Gradient({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    m_ColorKeys = std::move(colorKeys);
    m_AlphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color out = Color::white();
    if (!m_ColorKeys.empty()) {
        const Vector3 rgb = GradientChannelAt(m_ColorKeys, time, mode, [](const GradientColorKey& k) {
            return Vector3(k.color.r, k.color.g, k.color.b);
        });
        out = Color(rgb.x, rgb.y, rgb.z, 1.0f);
    }
    if (!m_AlphaKeys.empty())
        out.a = GradientChannelAt(m_AlphaKeys, time, mode, [](const GradientAlphaKey& k) { return k.alpha; });
    return out;
}

} // namespace engine
