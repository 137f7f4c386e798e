/*
 * Checks closed 2D outlines and builds Shapes from them, with vertices, normals, triangles, bounds
 * and perimeter length. CreateShape does the building, and ShapeCreator::GetShape feeds it the
 * collider's path 0. OutlineFault must pass an outline first; a refused one gives a warning and
 * null. The accepted points are then put in counter-clockwise order, which the triangles and
 * normals rely on. Simplifying borrows the collider's path and the optimizer's original paths for
 * a moment, so one creator must not build two shapes at once.
 */
#include "games/sushi/tools/shaping/Shape.h"

#include "games/sushi/kit/SceneUtils.h"
#include "games/sushi/kit/Utils.h"

#include "engine/core/Debug.h"
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Maroki {

// A change in the number of points resets every coordinate to zero, so values written through the
// reference last only while that number stays the same.
std::vector<engine::Vector2>& Shape::GetUVs() {
    if (_uvs.size() != points.size()) _uvs.assign(points.size(), engine::Vector2(0.0f));
    return _uvs;
}

namespace {

using engine::Vector2;

// Positive when b lies counter-clockwise of a: (1,0) with (0,1) gives 1, and the reverse order
// gives -1.
float OutlineCross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Twice the signed area: positive for a counter-clockwise outline.
float OutlineDoubleArea(const std::vector<Vector2>& p) {
    float a = 0.0f;
    // j trails i by one and starts at the last point, so the closing edge is counted. A
    // counter-clockwise unit square gives 2.
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += OutlineCross(p[j], p[i]);
    return a;
}

// Whether q lies on the segment a-b (within a small tolerance of the segment's length).
bool OnSegment(Vector2 a, Vector2 b, Vector2 q, float eps) {
    const Vector2 ab = b - a;
    const float len = glm::length(ab);
    if (len <= 0.0f) return glm::length(q - a) <= eps;
    // The cross product divided by the length is q's distance from the line through a and b; t
    // below then tells whether q lies between the ends.
    if (std::fabs(OutlineCross(ab, q - a)) / len > eps) return false;
    const float t = glm::dot(q - a, ab) / (len * len);
    return t >= -eps / len && t <= 1.0f + eps / len;
}

// Whether the segments a-b and c-d meet (touching counts).
bool SegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float eps) {
    // Each pair tells on which sides of one segment the other's ends lie. Opposite signs in both
    // pairs mean a true crossing; touching ends and overlaps along one line give zeros and are
    // left to OnSegment.
    const float d1 = OutlineCross(b - a, c - a), d2 = OutlineCross(b - a, d - a);
    const float d3 = OutlineCross(d - c, a - c), d4 = OutlineCross(d - c, b - c);
    if (((d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f)) &&
        ((d3 > 0.0f && d4 < 0.0f) || (d3 < 0.0f && d4 > 0.0f)))
        return true;
    return OnSegment(a, b, c, eps) || OnSegment(a, b, d, eps) || OnSegment(c, d, a, eps) || OnSegment(c, d, b, eps);
}

} // namespace

// Returns the reason an outline is unusable, or an empty string when it is fine. The size and
// finiteness tests come first because the geometry after them needs at least three finite points.
std::string ShapeCreator::OutlineFault(const std::vector<Vector2>& p) {
    const int n = static_cast<int>(p.size());
    if (n < 3) return "fewer than three points";
    if (n > kMaxPoints) return "too many points";
    float extent = 0.0f;
    for (const auto& q : p) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return "a point is not a finite number";
        if (std::fabs(q.x) > kMaxCoordinate || std::fabs(q.y) > kMaxCoordinate) return "a point lies too far out";
        extent = std::max({extent, std::fabs(q.x), std::fabs(q.y)});
    }
    // The tolerance grows with the outline: one reaching 2 units out uses 0.000002, and anything
    // within 1 unit uses 0.000001.
    const float eps = std::max(extent, 1.0f) * 1e-6f;
    for (int i = 0; i < n; ++i)
        if (glm::length(p[(i + 1) % n] - p[i]) <= eps) return "two neighbouring points coincide";
    for (int i = 0; i < n; ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % n];
        // A neighbouring edge may only share its corner: folding back along this edge touches it.
        if (OnSegment(a, b, p[(i + 2) % n], eps) || OnSegment(p[(i + 1) % n], p[(i + 2) % n], a, eps))
            return "the outline folds back on itself";
        // Starts two edges on, as neighbours share a corner and would count as touching. With four
        // points this compares edge 0 with 2 and edge 1 with 3.
        for (int j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue; // the closing edge is the first edge's neighbour
            if (SegmentsMeet(a, b, p[j], p[(j + 1) % n], eps)) return "the outline touches or crosses itself";
        }
    }
    if (std::fabs(OutlineDoubleArea(p)) <= eps * eps) return "the outline encloses no area";
    return {};
}

std::shared_ptr<Shape> ShapeCreator::CreateShape(std::vector<Vector2> points, const std::vector<engine::Vector3>* uvs,
                                                 bool repivot) {
    if (uvs && uvs->size() != points.size()) {
        engine::Debug::LogWarning("[ShapeCreator] an outline came with " + std::to_string(uvs->size()) +
                                  " texture coordinates for " + std::to_string(points.size()) + " points; refused");
        return nullptr;
    }
    std::string fault = OutlineFault(points);
    // Outlines without coordinates are simplified first, through the collider's path 0.
    // The collider's own outline (the default one) is put back afterwards.
    if (fault.empty() && !uvs && shapeCreator) {
        const auto authored = shapeCreator->pathCount() > 0 ? shapeCreator->GetPath(0) : std::vector<Vector2>{};
        const auto authoredOriginals = optimization ? optimization->originalPaths : std::vector<std::vector<Vector2>>{};
        shapeCreator->SetPath(0, points);
        if (optimization) optimization->Recompute(true);
        auto simplified = shapeCreator->GetPath(0);
        // A simplified outline that fails the check is dropped and the full one is used instead.
        if (OutlineFault(simplified).empty()) points = std::move(simplified);
        shapeCreator->SetPath(0, authored);
        if (optimization) optimization->originalPaths = authoredOriginals;
    }
    if (!fault.empty()) {
        engine::Debug::LogWarning("[ShapeCreator] an outline makes no shape: " + fault);
        return nullptr;
    }
    auto shape = std::make_shared<Shape>();
    if (uvs) shape->uvs = *uvs;
    // Counter-clockwise from here on; the coordinates stay with their points.
    if (OutlineDoubleArea(points) < 0.0f) {
        std::reverse(points.begin(), points.end());
        // Reversed together with the points so that each coordinate keeps its point; without
        // coordinates the list is still empty here.
        std::reverse(shape->uvs.begin(), shape->uvs.end());
    }
    const int n = static_cast<int>(points.size());
    shape->tris = Triangulator(points).Triangulate();
    for (size_t t = 0; t + 2 < shape->tris.size(); t += 3) {
        const Vector2 a = points[shape->tris[t]], b = points[shape->tris[t + 1]], c = points[shape->tris[t + 2]];
        // Swapping two corners turns a clockwise triangle round, so all of them face the same way
        // as the outline.
        if (OutlineCross(b - a, c - a) < 0.0f) std::swap(shape->tris[t + 1], shape->tris[t + 2]);
    }
    Vector2 mn = points[0], mx = points[0];
    for (const auto& q : points) {
        mn = glm::min(mn, q);
        mx = glm::max(mx, q);
    }
    // Repivoting puts the centre of the box at the origin: x from 2 to 6 becomes -2 to 2. Vertices
    // and bounds are shifted, while shape->points keeps the unshifted positions.
    const Vector2 c = repivot ? (mn + mx) * 0.5f : Vector2(0.0f);
    shape->verts.reserve(n);
    shape->normals.reserve(n);
    for (int i = 0; i < n; ++i) {
        const Vector2 prev = points[(i + n - 1) % n], next = points[(i + 1) % n];
        shape->verts.emplace_back(points[i].x - c.x, points[i].y - c.y, 0.0f);
        // The line from the previous to the next point, turned a quarter clockwise, which faces
        // outward on a counter-clockwise outline. At corner (1,1) of the unit square it is (1,1)
        // before scaling to length one.
        engine::Vector3 normal(next.y - prev.y, prev.x - next.x, 0.0f);
        const float len = glm::length(normal);
        shape->normals.push_back(len < 0.00001f ? engine::Vector3(0.0f) : normal / len);
        shape->totalLength += glm::length(next - points[i]);
    }
    shape->colors.assign(n, engine::Color32{0, 0, 0, 0});
    // Zeros keep the list as long as the vertices; hasValidUVs tells readers not to rely on them.
    if (!uvs) shape->uvs.assign(n, engine::Vector3(0.0f));
    shape->hasValidUVs = uvs != nullptr;
    shape->bounds.SetMinMax({mn.x - c.x, mn.y - c.y, 0.0f}, {mx.x - c.x, mx.y - c.y, 0.0f});
    shape->points = std::move(points);
    return shape;
}

// Passes no coordinates, so the path goes through the simplifying step, and the result is centred
// on the origin. Each call builds a new Shape.
std::shared_ptr<Shape> ShapeCreator::GetShape() {
    if (!shapeCreator || shapeCreator->pathCount() == 0) return nullptr;
    return CreateShape(shapeCreator->GetPath(0), nullptr, true);
}

} // namespace Maroki
