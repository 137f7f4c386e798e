// Colours in hue, saturation and brightness (see the header).
#include "games/cooking/kit/ColorHSB.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

namespace {

// Colours are converted to HSB, blended there and converted back, with Unit and Wrap bringing
// channels and hues into range on the way. The colour version of LerpHSB chains ToHSB, the HSB
// blend and ToColor. NaN has its own test here because clamp would let it through.
float Unit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// A hue wrapped into 0..1.
float Wrap(float h) {
    if (!std::isfinite(h)) return 0.0f;
    h -= std::floor(h);
    // A tiny negative hue such as -1e-9 rounds to exactly 1 once its floor is taken off, and 1 is
    // the same hue as 0.
    return h >= 1.0f ? 0.0f : h;
}

} // namespace

HSB ToHSB(const engine::Color& colour) {
    const float r = Unit(colour.r), g = Unit(colour.g), b = Unit(colour.b);
    const float hi = std::max({r, g, b});
    const float lo = std::min({r, g, b});
    const float range = hi - lo;
    HSB out;
    out.a = Unit(colour.a);
    out.b = hi;
    out.s = hi > 0.0f ? range / hi : 0.0f;
    // A grey has no range to divide by, so it leaves with hue 0.
    if (range <= 0.0f) return out;
    float h;
    if (hi == r) h = (g - b) / range;
    else if (hi == g) h = 2.0f + (b - r) / range;
    else h = 4.0f + (r - g) / range;
    // The hue is in sixths of a turn and can be negative when red is highest: (1, 0, 0.5) gives
    // -0.5, then -0.083, which wraps to 0.917.
    out.h = Wrap(h / 6.0f);
    return out;
}

engine::Color ToColor(const HSB& hsb) {
    const float s = Unit(hsb.s), v = Unit(hsb.b), a = Unit(hsb.a);
    if (s <= 0.0f) return {v, v, v, a};
    const float h6 = Wrap(hsb.h) * 6.0f;
    // Hue 0.25 gives h6 1.5, so sector 1 and f 0.5; at full saturation and brightness that is
    // (0.5, 1, 0).
    const int sector = std::min(static_cast<int>(std::floor(h6)), 5);
    const float f = h6 - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
    case 0: return {v, t, p, a};
    case 1: return {q, v, p, a};
    case 2: return {p, v, t, a};
    case 3: return {p, q, v, a};
    case 4: return {t, p, v, a};
    default: return {v, p, q, a};
    }
}

HSB LerpHSB(const HSB& from, const HSB& to, float t) {
    t = Unit(t);
    HSB a = from, b = to;
    // Black is tested before grey because ToHSB gives black no saturation either, and only the
    // black branches borrow saturation as well as hue.
    if (a.b <= 0.0f) {
        a.h = b.h;
        a.s = b.s;
    } else if (b.b <= 0.0f) {
        b.h = a.h;
        b.s = a.s;
    } else if (a.s <= 0.0f) {
        a.h = b.h;
    } else if (b.s <= 0.0f) {
        b.h = a.h;
    }
    float dh = Wrap(b.h) - Wrap(a.h);
    // From hue 0.9 to 0.1 the difference of -0.8 becomes 0.2, so halfway the hue is 1, wrapped to
    // 0, and not 0.5.
    if (dh > 0.5f) dh -= 1.0f;
    if (dh < -0.5f) dh += 1.0f;
    HSB out;
    out.h = Wrap(Wrap(a.h) + dh * t);
    out.s = a.s + (b.s - a.s) * t;
    out.b = a.b + (b.b - a.b) * t;
    out.a = a.a + (b.a - a.a) * t;
    return out;
}

engine::Color LerpHSB(const engine::Color& from, const engine::Color& to, float t) {
    return ToColor(LerpHSB(ToHSB(from), ToHSB(to), t));
}

} // namespace Brasko
