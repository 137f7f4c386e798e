// The spline path's points (see the header).
#include "games/plant_lab/kit/SplinePath.h"

#include "framework/core/Utils/Math/MathUtil.h"
#include "framework/presentation/Paths/CubicBezierCurveUtil.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

namespace {

// GetPoint puts this through ToWorld as it does a real vertex, so a path without vertices but with
// a space still answers that object's origin, not the world's.
const engine::Vector3 kSplinePathOrigin{0.0f};

} // namespace

SplinePath SplinePath::Through(const std::vector<engine::Vector3>& points, bool closed) {
    SplinePath path;
    auto& b = path.bezier;
    b.type = closed ? VumoPaths::CubicBezierPath::Type::Closed : VumoPaths::CubicBezierPath::Type::Open;
    // One point makes no segment, and the modulo and handle code below needs at least two.
    if (points.size() < 2) {
        b.controlVerts = points;
        b.numControlVerts = static_cast<int>(points.size());
        b.numCurveSegments = 0;
        return path;
    }
    const size_t n = points.size();
    const size_t segments = closed ? n : n - 1;
    // Segment k adds its start and two handles; its end is the start of the next one. Three points
    // give 3 * 2 + 1 = 7 vertices when open, and 3 * 3 = 9 when closed, where (k + 1) % n leads
    // the last segment back to point 0.
    for (size_t k = 0; k < segments; ++k) {
        const engine::Vector3& a = points[k];
        const engine::Vector3& c = points[(k + 1) % n];
        b.controlVerts.push_back(a);
        b.controlVerts.push_back(a + (c - a) / 3.0f);
        b.controlVerts.push_back(a + (c - a) * (2.0f / 3.0f));
    }
    if (!closed) b.controlVerts.push_back(points.back());
    b.numControlVerts = static_cast<int>(b.controlVerts.size());
    b.numCurveSegments = static_cast<int>(segments);
    return path;
}

SplinePath SplinePath::SmoothThrough(const std::vector<engine::Vector3>& points) {
    SplinePath path = Through(points, false);
    if (points.size() < 3) return path;
    auto& verts = path.bezier.controlVerts;
    const size_t n = points.size();
    // Through has already laid out the vertices, so only the handles are replaced. An end point
    // stands in for its missing neighbour. For x = 0, 3, 9 the handles are 0.5 and 1.5, then 4.5
    // and 8; those around 3 lie equally far from it, so the curve passes without a kink.
    for (size_t k = 0; k + 1 < n; ++k) {
        const engine::Vector3& before = points[k == 0 ? 0 : k - 1];
        const engine::Vector3& after = points[std::min(k + 2, n - 1)];
        verts[3 * k + 1] = points[k] + (points[k + 1] - before) / 6.0f;
        verts[3 * k + 2] = points[k + 1] - (after - points[k]) / 6.0f;
    }
    return path;
}

// Counts from the vertices themselves, not from numCurveSegments. Leftover vertices are ignored:
// an open path of 6 has (6 - 1) / 3 = 1 segment.
int SplinePath::SegmentCount() const {
    const int verts = static_cast<int>(bezier.controlVerts.size());
    if (bezier.type == VumoPaths::CubicBezierPath::Type::Closed) return verts >= 3 ? verts / 3 : 0;
    return verts >= 4 ? (verts - 1) / 3 : 0;
}

// The wrap closes a closed path: with 9 vertices the last segment asks for index 9 and gets 0. The
// list must not be empty, so callers check SegmentCount first.
const engine::Vector3& SplinePath::Vertex(int index) const {
    const int verts = static_cast<int>(bezier.controlVerts.size());
    return bezier.controlVerts[static_cast<size_t>(index % verts)];
}

engine::Vector3 SplinePath::ToWorld(const engine::Vector3& local) const {
    return space ? space->TransformPoint(local) : local;
}

engine::Vector3 SplinePath::GetPoint(float t) const {
    const int segments = SegmentCount();
    if (segments == 0) return ToWorld(bezier.controlVerts.empty() ? kSplinePathOrigin : bezier.controlVerts.front());
    // std::clamp lets a NaN through, and casting one to int is undefined. Infinities also become 0
    // here.
    if (!std::isfinite(t)) t = 0.0f;
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    // At t = 1 the floor equals the segment count, so the limit keeps the last segment, with u =
    // 1. With 3 segments, t = 0.5 scales to 1.5: segment 1 at u = 0.5.
    const int k = std::min(static_cast<int>(std::floor(scaled)), segments - 1);
    const float u = scaled - static_cast<float>(k);
    const int i = 3 * k;
    return ToWorld(VumoUtils::MathUtil::Bezier(Vertex(i), Vertex(i + 1), Vertex(i + 2), Vertex(i + 3), u));
}

float SplinePath::GetClosestParam(const engine::Vector3& world) const {
    const int segments = SegmentCount();
    if (segments == 0) return 0.0f;
    const engine::Vector3 local = space ? space->InverseTransformPoint(world) : world;
    float best = 0.0f, bestDistance = INFINITY;
    for (int k = 0; k < segments; ++k) {
        const int i = 3 * k;
        const float u = VumoPaths::CubicBezierCurveUtil::GetClosestParam(local, Vertex(i), Vertex(i + 1), Vertex(i + 2),
                                                                         Vertex(i + 3));
        const engine::Vector3 d =
            VumoUtils::MathUtil::Bezier(Vertex(i), Vertex(i + 1), Vertex(i + 2), Vertex(i + 3), u) - local;
        const float distance = glm::dot(d, d);
        // Squared distances are enough to compare, and a tie keeps the earlier segment.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = (static_cast<float>(k) + u) / static_cast<float>(segments);
        }
    }
    return best;
}

} // namespace Gruvio
