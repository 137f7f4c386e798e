// Rectangle helpers (RectExtensions.h), over xMin = x and xMax = x + width as written.
#include "games/plant_lab/base/RectExtensions.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Gruvio {

namespace {
// Builds, combines and tests 2D rectangles stored as a corner and a size, deriving the far edges
// through two small helpers. The functions keep no state and return new values; only the collider
// helper briefly touches an object it is given. Sizes are used as they come, so a negative width
// puts xMax left of xMin and no point can then lie strictly inside.
float RectXMax(const engine::Rect& r) { return r.x + r.width; }
float RectYMax(const engine::Rect& r) { return r.y + r.height; }

bool InInscribedCircle(const engine::Rect& r, const engine::Vector2& p) {
    const float radius = r.width * 0.5f;
    const engine::Vector2 centre(r.x + radius, r.y + r.height * 0.5f);
    const engine::Vector2 d = p - centre;
    // Comparing squares avoids a root; a point exactly on the circle counts as inside.
    return glm::dot(d, d) <= radius * radius;
}

// Width and height that come from arithmetic rarely match exactly, hence the small tolerance.
bool IsSquare(const engine::Rect& r) { return std::fabs(r.width - r.height) < 1e-4f; }

std::string ShortestFloatText(float f) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
    // to_chars writes no terminating zero, so the end has to come from result.ptr.
    return std::string(buffer, result.ptr);
}
} // namespace

engine::Rect RectExtensions::Scale(const engine::Rect& r, float s) {
    const float dw = r.width * (s - 1.0f), dh = r.height * (s - 1.0f);
    return {r.x - dw, r.y - dh, r.width + 2.0f * dw, r.height + 2.0f * dh};
}

engine::Rect RectExtensions::Expand(const engine::Rect& r, const engine::Vector2& e) {
    // The size grows by twice the margin because both sides move: x 0, width 10 and a margin of 1
    // give x -1, width 12.
    return {r.x - e.x, r.y - e.y, r.width + 2.0f * e.x, r.height + 2.0f * e.y};
}

engine::Rect RectExtensions::Encapsulate(const engine::Rect& r, const engine::Rect& b) {
    const float x0 = std::min(r.x, b.x), y0 = std::min(r.y, b.y);
    const float x1 = std::max(RectXMax(r), RectXMax(b)), y1 = std::max(RectYMax(r), RectYMax(b));
    // Any gap between the two is covered as well: 0 to 4 and 6 to 9 give 0 to 9.
    return {x0, y0, x1 - x0, y1 - y0};
}

engine::Rect RectExtensions::Encapsulate(const engine::Rect& r, const engine::Vector2& p) {
    const float x0 = std::min(r.x, p.x), y0 = std::min(r.y, p.y);
    const float x1 = std::max(RectXMax(r), p.x), y1 = std::max(RectYMax(r), p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectExtensions::HitTest(const engine::Rect& r, const engine::Vector2& p) {
    // The edges are outside, so a rectangle of zero width or height hits nothing.
    return r.x < p.x && p.x < RectXMax(r) && r.y < p.y && p.y < RectYMax(r);
}

bool RectExtensions::HitTest(const engine::Rect& r, const engine::Rect& b) {
    // Rectangles that merely share an edge do not hit: 0 to 4 against 4 to 8 fails on 4 < 4.
    return r.x < RectXMax(b) && b.x < RectXMax(r) && r.y < RectYMax(b) && b.y < RectYMax(r);
}

bool RectExtensions::HitTest(const engine::Rect& r, const engine::Vector2& p, float margin) {
    return HitTest(Expand(r, margin), p);
}

bool RectExtensions::HitTest(const engine::Rect& r, const engine::Rect& b, float epsilon) {
    if (r.x - RectXMax(b) > epsilon || RectXMax(r) - b.x < epsilon || r.y - RectYMax(b) > epsilon) return false;
    return RectYMax(r) - b.y >= epsilon;
}

bool RectExtensions::Contains(const engine::Rect& r, const engine::Rect& b) {
    // Shared edges are allowed here, so a rectangle contains itself.
    return r.x <= b.x && RectXMax(b) <= RectXMax(r) && r.y <= b.y && RectYMax(b) <= RectYMax(r);
}

bool RectExtensions::HitTestCircular(const engine::Rect& r, const engine::Rect& b) {
    // The inscribed circle is defined by the width alone, so a shape that is not square gives no
    // hit.
    if (!IsSquare(r)) return false;
    const engine::Vector2 corners[] = {{b.x, b.y}, {RectXMax(b), b.y}, {b.x, RectYMax(b)}, {RectXMax(b), RectYMax(b)}};
    return std::any_of(std::begin(corners), std::end(corners), [&](const auto& c) { return InInscribedCircle(r, c); });
}

bool RectExtensions::HitTestCircular(const engine::Rect& r, const engine::Vector2& p) {
    return IsSquare(r) && InInscribedCircle(r, p);
}

// Gives how far r must move along direction to clear b. With r at 2 to 5 and b at 0 to 4 on x,
// direction (1, 0) gives 4 - 2 = 2, and (-1, 0) gives 5 - 0 = 5.
float RectExtensions::Displacement(const engine::Rect& r, const engine::Rect& b, const engine::Vector2& direction) {
    const float d = direction.x + direction.y >= 0.0f
                        ? direction.x * (RectXMax(b) - r.x) + direction.y * (RectYMax(b) - r.y)
                        : direction.x * (b.x - RectXMax(r)) + direction.y * (b.y - RectYMax(r));
    // A negative distance means r is already past b, so no move is needed.
    return std::max(d, 0.0f);
}

std::string RectExtensions::DebugLimitsString(const engine::Rect& r) {
    return "xMin: " + ShortestFloatText(r.x) + " xMax: " + ShortestFloatText(RectXMax(r)) +
           " yMin: " + ShortestFloatText(r.y) + " yMax: " + ShortestFloatText(RectYMax(r));
}

// The bounds are read with the collider enabled, and its earlier state is put back afterwards.
engine::Rect RectExtensions::BoundsFromCollider(engine::Collider2D& collider) {
    const bool wasEnabled = collider.enabled();
    if (!wasEnabled) collider.SetEnabled(true);
    const engine::Bounds box = collider.bounds();
    if (!wasEnabled) collider.SetEnabled(false);
    engine::Vector3 position(0.0f);
    if (auto t = collider.transform()) position = t->position();
    // The result is relative to the transform's position: a centre of 5, an extent of 1 and a
    // position of 4 give x 0, width 2. Without a transform it stays in world coordinates.
    return {box.center.x - box.extents.x - position.x, box.center.y - box.extents.y - position.y, 2.0f * box.extents.x,
            2.0f * box.extents.y};
}

engine::Rect RectExtensions::RectFromBounds(const engine::Bounds& box) {
    // Extents are half sizes, hence the doubling; z is dropped.
    return {box.center.x - box.extents.x, box.center.y - box.extents.y, 2.0f * box.extents.x, 2.0f * box.extents.y};
}

engine::Rect RectExtensions::RectWithCenterAndSize(const engine::Vector2& centre, const engine::Vector2& size) {
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

engine::Rect RectExtensions::Lerp(const engine::Rect& r, const engine::Rect& b, float t) {
    // t is held to 0 to 1, so 1.5 gives b and not a rectangle beyond it.
    const float k = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    auto mix = [k](float a, float c) { return a + (c - a) * k; };
    return {mix(r.x, b.x), mix(r.y, b.y), mix(r.width, b.width), mix(r.height, b.height)};
}

} // namespace Gruvio
