// Colours as hue, saturation and brightness, and the blend of two colours in that space.
//
// h, s and b lie in 0..1 (h is a turn of the colour circle: 0 red, 1/3 green, 2/3 blue); alpha is
// carried as it is. ToHSB of a grey gives h 0 and s 0; of black, h 0, s 0 and b 0. Out-of-range or
// NaN channels are clamped to 0..1 (NaN reads 0), so what comes back is always a drawable colour.
//
// LerpHSB(a, b, t): t is clamped to 0..1. The hue and saturation of a black end are the other
// end's; the hue of a grey end (no saturation) is the other end's; otherwise the hue goes the short
// way round the circle. Saturation, brightness and alpha blend linearly.
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/Math.h"

namespace Brasko {

struct HSB {
    float h = 0.0f;
    float s = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

GAMES_COOKING_API HSB ToHSB(const engine::Color& colour);
GAMES_COOKING_API engine::Color ToColor(const HSB& hsb);
GAMES_COOKING_API HSB LerpHSB(const HSB& from, const HSB& to, float t);
// The blend of two colours through HSB, converted back.
GAMES_COOKING_API engine::Color LerpHSB(const engine::Color& from, const engine::Color& to, float t);

} // namespace Brasko
