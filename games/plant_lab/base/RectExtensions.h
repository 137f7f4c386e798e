// Rectangle helpers. A rectangle is (xMin, yMin, width, height) with xMax = xMin + width and
// yMax = yMin + height; "inside" is strict unless a helper says borders count. Kept as the game's
// later parts expect it: Scale moves each side out by the size times (s - 1), so a factor of 2
// makes a rectangle three times as wide.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Math.h"

#include <string>

namespace engine {
class Collider2D;
}

namespace Gruvio {

struct GAMES_PLANT_LAB_API RectExtensions {
    static engine::Rect Scale(const engine::Rect& r, float s);
    static engine::Rect Expand(const engine::Rect& r, const engine::Vector2& e);
    static engine::Rect Expand(const engine::Rect& r, float e) { return Expand(r, engine::Vector2(e, e)); }
    static engine::Rect Encapsulate(const engine::Rect& r, const engine::Rect& b);
    static engine::Rect Encapsulate(const engine::Rect& r, const engine::Vector2& p);
    static engine::Rect Translate(const engine::Rect& r, float x, float y) {
        return {r.x + x, r.y + y, r.width, r.height};
    }
    static engine::Rect Translate(const engine::Rect& r, const engine::Vector2& v) { return Translate(r, v.x, v.y); }
    // p strictly inside.
    static bool HitTest(const engine::Rect& r, const engine::Vector2& p);
    // Strict overlap.
    static bool HitTest(const engine::Rect& r, const engine::Rect& b);
    // p strictly inside r grown by margin on every side.
    static bool HitTest(const engine::Rect& r, const engine::Vector2& p, float margin);
    // False when r.xMin - b.xMax > epsilon, r.xMax - b.xMin < epsilon or r.yMin - b.yMax > epsilon;
    // otherwise whether r.yMax - b.yMin >= epsilon.
    static bool HitTest(const engine::Rect& r, const engine::Rect& b, float epsilon);
    // b inside r, borders included.
    static bool Contains(const engine::Rect& r, const engine::Rect& b);
    // For a square r (sides within 1e-4): whether a corner of b lies in or on r's inscribed circle.
    static bool HitTestCircular(const engine::Rect& r, const engine::Rect& b);
    static bool HitTestCircular(const engine::Rect& r, const engine::Vector2& p);
    // How far b reaches into r along direction (0 when it does not).
    static float Displacement(const engine::Rect& r, const engine::Rect& b, const engine::Vector2& direction);
    // "xMin: a xMax: b yMin: c yMax: d", numbers in their shortest text form.
    static std::string DebugLimitsString(const engine::Rect& r);
    // A 2-D collider's world box relative to its object's world position (the collider enabled for
    // the moment if it is not).
    static engine::Rect BoundsFromCollider(engine::Collider2D& collider);
    static engine::Rect RectFromBounds(const engine::Bounds& box);
    static engine::Rect RectWithCenterAndSize(const engine::Vector2& centre, const engine::Vector2& size);
    // Position and size interpolated, t clamped to [0, 1].
    static engine::Rect Lerp(const engine::Rect& r, const engine::Rect& b, float t);
};

} // namespace Gruvio
