// The strip of quads of line and trail renderers.
#include "engine/render/internal/LineStrip.h"

namespace engine::render_internal {

// Turns a path into a flat ribbon: two vertices per point, half the width to either side, across
// both the path and the facing direction, with two triangles between neighbours. Fewer than two
// points leave both outputs empty. EvaluateWidthKeys stands apart and looks up a value between
// keys.
void BuildLineStrip(std::span<const StripPoint> points, bool loop, const Vector3& facing,
                    std::vector<BatchVertex>& vertices, std::vector<uint32_t>& indices) {
    const size_t count = points.size();
    vertices.resize(count * 2);
    indices.clear();
    if (count < 2) {
        vertices.clear();
        return;
    }
    indices.reserve((count - 1) * 6);
    Vector3 lastSide(0, 1, 0);
    const Vector3 normal = -facing;
    for (size_t i = 0; i < count; ++i) {
        // A looped path must repeat its first point at the end, so the neighbours across the seam
        // are the second to last point and the second.
        const Vector3 prev = i > 0 ? points[i - 1].position : (loop ? points[count - 2].position : points[i].position);
        const Vector3 next = i + 1 < count ? points[i + 1].position : (loop ? points[1].position : points[i].position);
        Vector3 side = glm::cross(next - prev, facing);
        const float len = glm::length(side);
        // Repeated points, or a path running along `facing`, give no direction; the previous side
        // avoids a division by zero.
        side = len > 1e-8f ? side / len : lastSide;
        lastSide = side;
        const StripPoint& p = points[i];
        const float half = p.width * 0.5f;
        vertices[i * 2] = {p.position + side * half, normal, {p.u, 1}, p.color};
        vertices[i * 2 + 1] = {p.position - side * half, normal, {p.u, 0}, p.color};
        if (i > 0) {
            const uint32_t a = static_cast<uint32_t>((i - 1) * 2);
            // The first two points give 0, 1, 2 and 2, 1, 3.
            indices.insert(indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
        }
    }
}

// Needs at least one key, sorted by x; values outside the keys take the nearest end's. Keys (0, 1)
// and (1, 3) at 0.25 give 1.5.
float EvaluateWidthKeys(const std::vector<Vector2>& keys, float t) {
    if (t <= keys.front().x) return keys.front().y;
    if (t >= keys.back().x) return keys.back().y;
    size_t i = 1;
    while (i < keys.size() && keys[i].x < t) ++i;
    const Vector2 a = keys[i - 1], b = keys[i];
    return b.x > a.x ? Mathf::LerpUnclamped(a.y, b.y, (t - a.x) / (b.x - a.x)) : b.y;
}

} // namespace engine::render_internal
