// GraphicUtil: fans, bands and quads.
#include "framework/presentation/UI/GraphicUtil.h"

#include <cmath>

namespace VumoUI {

namespace {
// Turns rectangles and arcs into flat lists of coloured triangles for the fills and outlines.
// Ellipse functions walk an arc in equal steps and join each new rim point to the previous one,
// while rectangle functions emit two triangles for each quad. Output is appended, so callers can
// build one shape from several calls on the same list. A type of None or an empty rectangle
// appends nothing. No state is kept between calls.
engine::Vector2 OnEllipse(const engine::Vector2& c, float rx, float ry, float degrees) {
    float a = degrees * engine::Mathf::Deg2Rad;
    return {c.x + rx * std::cos(a), c.y + ry * std::sin(a)};
}

void AddTriangle(std::vector<engine::UIVertex>& out, const engine::Vector2& a, const engine::Vector2& b,
                 const engine::Vector2& c, const engine::Color32& color) {
    out.push_back(GraphicUtil::Vertex(a.x, a.y, color));
    out.push_back(GraphicUtil::Vertex(b.x, b.y, color));
    out.push_back(GraphicUtil::Vertex(c.x, c.y, color));
}
} // namespace

engine::UIVertex GraphicUtil::Vertex(float x, float y, const engine::Color32& color) {
    engine::UIVertex v = engine::UIVertex::simpleVert();
    v.position = {x, y, 0.0f};
    v.color = color;
    return v;
}

// The test is on the diagonal, not the area: 0.6 by 0.6 gives about 0.85 and is empty, while 0 by
// 5 is not, and yields triangles of no area.
bool GraphicUtil::IsEmpty(const engine::Rect& rect) {
    return std::sqrt(rect.width * rect.width + rect.height * rect.height) < 1.0f;
}

void GraphicUtil::AddEllipseFill(std::vector<engine::UIVertex>& vertices, const engine::Rect& rect,
                                 const engine::Color& color, FillType fillType, int offset, int length) {
    if (length == 0 || fillType == FillType::None || IsEmpty(rect)) return;
    const int n = length / 6;
    // Lengths below 6, negative ones included, leave here, which also keeps the next line from
    // dividing by zero.
    if (n <= 0) return;
    // Whole-number division, exact for multiples of 6: a length of 90 gives 15 segments of 6
    // degrees and 45 vertices.
    const int step = length / n;
    const engine::Color32 c32(color);
    const engine::Vector2 c(rect.x + rect.width / 2, rect.y + rect.height / 2);
    const float rx = rect.width / 2, ry = rect.height / 2;
    engine::Vector2 prev = OnEllipse(c, rx, ry, static_cast<float>(offset));
    for (int k = 1; k <= n; ++k) {
        engine::Vector2 p = OnEllipse(c, rx, ry, static_cast<float>(offset + k * step));
        AddTriangle(vertices, c, prev, p, c32);
        // Reusing the rim point makes neighbouring triangles share an edge exactly, so the fan has
        // no cracks.
        prev = p;
    }
}

void GraphicUtil::AddRectFill(std::vector<engine::UIVertex>& vertices, const engine::Rect& rect,
                              const engine::Color& color, FillType fillType) {
    if (fillType == FillType::None || IsEmpty(rect)) return;
    const engine::Color32 c32(color);
    const float x = rect.x, y = rect.y, r = rect.x + rect.width, t = rect.y + rect.height;
    // Both triangles share the diagonal from (x, y) to (r, t).
    AddTriangle(vertices, {x, y}, {x, t}, {r, t}, c32);
    AddTriangle(vertices, {r, t}, {r, y}, {x, y}, c32);
}

void GraphicUtil::AddEllipseOutline(std::vector<engine::UIVertex>& vertices, const engine::Rect& rect,
                                    const engine::Color& color, int size, OutlineType outlineType, int offset,
                                    int length) {
    if (length == 0 || outlineType == OutlineType::None || IsEmpty(rect)) return;
    const int n = length / 6;
    if (n <= 0) return;
    const int step = length / n;
    const engine::Color32 c32(color);
    const engine::Vector2 c(rect.x + rect.width / 2, rect.y + rect.height / 2);
    const engine::Vector2 r(rect.width / 2, rect.height / 2);
    const engine::Vector2 band(static_cast<float>(size));
    // One rim stays on the ellipse and the other moves by size. With radii 50 and 30 and size 4,
    // Outer spans 50, 30 to 54, 34, and Inner spans 46, 26 to 50, 30.
    const engine::Vector2 inner = outlineType == OutlineType::Outer ? r : r - band;
    const engine::Vector2 outer = outlineType == OutlineType::Outer ? r + band : r;
    engine::Vector2 i0 = OnEllipse(c, inner.x, inner.y, static_cast<float>(offset));
    engine::Vector2 o0 = OnEllipse(c, outer.x, outer.y, static_cast<float>(offset));
    for (int k = 1; k <= n; ++k) {
        float a = static_cast<float>(offset + k * step);
        engine::Vector2 i1 = OnEllipse(c, inner.x, inner.y, a);
        engine::Vector2 o1 = OnEllipse(c, outer.x, outer.y, a);
        // Each segment is a quad between the two rims, split along the line from i0 to o1.
        AddTriangle(vertices, i0, o0, o1, c32);
        AddTriangle(vertices, o1, i1, i0, c32);
        i0 = i1;
        o0 = o1;
    }
}

void GraphicUtil::AddRectOutline(std::vector<engine::UIVertex>& vertices, const engine::Rect& rect,
                                 const engine::Color& color, int size, OutlineType outlineType, EdgeType edgeType) {
    if (outlineType == OutlineType::None || IsEmpty(rect)) return;
    const float x = rect.x, y = rect.y, right = rect.x + rect.width, top = rect.y + rect.height;
    // These are signed distances from the edge, positive pointing out of the rectangle. With size
    // 4, Outer gives o = 4 and n = 0, Inner gives o = 0 and n = -4. A top edge at 60 then spans 60
    // to 64 or 56 to 60. Left and bottom subtract them because outward is the negative direction
    // there.
    const float o = outlineType == OutlineType::Outer ? static_cast<float>(size) : 0.0f;
    const float n = outlineType == OutlineType::Inner ? -static_cast<float>(size) : 0.0f;
    engine::Vector2 a, b, c, d;
    switch (edgeType) {
    case EdgeType::Top: a = {x, top + n}, b = {x, top + o}, c = {right, top + o}, d = {right, top + n}; break;
    case EdgeType::Left: a = {x - o, y}, b = {x - o, top}, c = {x - n, top}, d = {x - n, y}; break;
    case EdgeType::Bottom: a = {x, y - n}, b = {x, y - o}, c = {right, y - o}, d = {right, y - n}; break;
    case EdgeType::Right: a = {right + o, y}, b = {right + o, top}, c = {right + n, top}, d = {right + n, y}; break;
    // An edge value outside the four cases appends nothing.
    default: return;
    }
    const engine::Color32 c32(color);
    AddTriangle(vertices, a, b, c, c32);
    AddTriangle(vertices, c, d, a, c32);
}

} // namespace VumoUI
