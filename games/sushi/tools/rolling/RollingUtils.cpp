// The roll mat's shared geometry (RollingUtils.h).
#include "games/sushi/tools/rolling/RollingUtils.h"

#include "games/sushi/kit/Materials.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <limits>

namespace Maroki {

// IsWithinRoll measures along the edges from corner 0 to corners 1 and 3, so it depends on this
// order: both must stay neighbours of corner 0.
std::vector<engine::Vector3> RollingUtils::GetRollerCorners(const engine::Bounds& b, const engine::Transform& root) {
    const engine::Vector3 mn = b.min(), mx = b.max();
    const float z = mn.z;
    return {root.InverseTransformPoint({mn.x, mx.y, z}), root.InverseTransformPoint({mn.x, mn.y, z}),
            root.InverseTransformPoint({mx.x, mn.y, z}), root.InverseTransformPoint({mx.x, mx.y, z})};
}

// The order runs around the box: min x, max z, max x, min z.
std::vector<engine::Vector3> RollingUtils::GetRollerMiddlePoints(const engine::Bounds& b,
                                                                 const engine::Transform& root) {
    const engine::Vector3 mn = b.min(), mx = b.max(), c = b.center;
    const float y = mn.y;
    return {root.InverseTransformPoint({mn.x, y, c.z}), root.InverseTransformPoint({c.x, y, mx.z}),
            root.InverseTransformPoint({mx.x, y, c.z}), root.InverseTransformPoint({c.x, y, mn.z})};
}

bool RollingUtils::IsCorner(const engine::Vector3& localPos, const std::vector<engine::Vector3>& corners) {
    if (corners.empty()) return false;
    const engine::Vector3 nearest = Vector3Extensions::FindClosestPoint(localPos, corners);
    return glm::distance(nearest, localPos) < CORNER_DISTANCE;
}

// Measures how far localPos lies along two edges that meet at corner 0. Both ends are excluded: on
// an edge of length 1, 0.3 passes while 0 and 1 fail. Height off the mat is ignored, and a
// zero-length edge rejects every point.
bool RollingUtils::IsWithinRoll(const engine::Vector3& localPos, const std::vector<engine::Vector3>& corners) {
    if (corners.size() < 4) return false;
    const auto between = [&](const engine::Vector3& a, const engine::Vector3& b) {
        const engine::Vector3 d = b - a;
        const float along = glm::dot(localPos - a, Normalized(d));
        return along > 0.0f && along < glm::length(d);
    };
    return between(corners[0], corners[1]) && between(corners[0], corners[3]);
}

engine::Vector4 RollingUtils::ConstructLocalPlane(const engine::Vector3& n, const engine::Vector3& p,
                                                  const engine::Transform& t) {
    const engine::Vector3 ln = t.InverseTransformDirection(n);
    const engine::Vector3 lp = t.InverseTransformPoint(p);
    const engine::Plane plane = MakePlane(ln, lp);
    // With only the normal negated, a point q on the plane satisfies dot(xyz, q) == w. For a local
    // normal (0, 1, 0) through (0, 2, 0) the result is (0, -1, 0, -2).
    return {-plane.normal.x, -plane.normal.y, -plane.normal.z, plane.distance};
}

// Swings pos about the axis into the plane across normal, keeping its distance from the axis and
// its place along it. The axis must have unit length, since s is scaled by it again.
engine::Vector3 RollingUtils::SphericalProjection(const engine::Vector3& pos, const engine::Vector3& centerPot,
                                                  const engine::Vector3& normal, const engine::Vector3& axis) {
    const engine::Vector3 rel = pos - centerPot;
    const engine::Vector3 v = ProjectOnPlane(rel, axis);
    const float s = glm::dot(rel, Normalized(axis));
    const engine::Vector3 c = Normalized(glm::cross(normal, axis));
    const engine::Vector3 d = Normalized(ProjectOnPlane(v, normal));
    // The sign cancels the side d took from v, so both sides land toward c. With normal +y and
    // axis +x, offsets (2, 3, 4) and (2, 3, -4) both end at (2, 0, -5).
    const float sign = glm::dot(v, c) >= 0.0f ? 1.0f : -1.0f;
    return centerPot + axis * s + d * sign * glm::length(v);
}

engine::Vector3 RollingUtils::Normalized(const engine::Vector3& v) {
    const float len = glm::length(v);
    // A NaN length fails this comparison too and gives zero.
    return len > 0.00001f ? v / len : engine::Vector3(0.0f);
}

engine::Plane RollingUtils::MakePlane(const engine::Vector3& n, const engine::Vector3& p) {
    engine::Plane plane;
    plane.normal = Normalized(n);
    plane.distance = -glm::dot(plane.normal, p);
    return plane;
}

engine::Vector3 RollingUtils::ClosestPointOnPlane(const engine::Plane& plane, const engine::Vector3& q) {
    // Exact only for a unit normal, as MakePlane gives; a zero normal returns a finite q
    // unchanged.
    return q - plane.normal * plane.GetDistanceToPoint(q);
}

bool RollingUtils::SameSide(const engine::Plane& plane, const engine::Vector3& a, const engine::Vector3& b) {
    const float da = plane.GetDistanceToPoint(a), db = plane.GetDistanceToPoint(b);
    // A point on the plane counts with the negative side; a NaN distance matches neither side.
    return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
}

float RollingUtils::Angle(const engine::Vector3& a, const engine::Vector3& b) {
    const float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN,
    // hence the clamp.
    return std::acos(engine::Mathf::Clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * 57.29578f;
}

engine::Vector3 RollingUtils::Project(const engine::Vector3& v, const engine::Vector3& d) {
    const float sq = glm::dot(d, d);
    // min() is the smallest positive normal float, so this only guards the division.
    if (sq < std::numeric_limits<float>::min()) return engine::Vector3(0.0f);
    return d * (glm::dot(v, d) / sq);
}

engine::Vector3 RollingUtils::ProjectOnPlane(const engine::Vector3& v, const engine::Vector3& planeNormal) {
    const float sq = glm::dot(planeNormal, planeNormal);
    // Without a normal there is nothing to remove, so v comes back whole, where Project gives
    // zero.
    if (sq < std::numeric_limits<float>::min()) return v;
    return v - planeNormal * (glm::dot(v, planeNormal) / sq);
}

bool RollingUtils::IsFinite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float RollingUtils::CurveOr(const engine::AnimationCurve* curve, float t, float whenMissing) {
    // The null test has to come before keys() is read.
    return curve && !curve->keys().empty() ? curve->Evaluate(t) : whenMissing;
}

} // namespace Maroki
