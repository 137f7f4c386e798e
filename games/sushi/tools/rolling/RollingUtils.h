// The roll mat's shared constants and small geometry: the mat's corners and edge middles in roll
// space, the corner test, planes taken into a transform's space, and the vector rules every roll
// computation follows (a vector too short to have a direction normalizes to zero, so a degenerate
// roll gives zero directions and zero-normal planes instead of NaNs).
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Math.h"

#include <vector>

namespace engine {
class AnimationCurve;
class Transform;
} // namespace engine

namespace Maroki {

struct GAMES_SUSHI_API RollingUtils {
    static constexpr float TOTAL_REVOLUTION = 360.0f;
    static constexpr float DISTANCE_DIVIDER = 2.0f;
    static constexpr float CORNER_DISTANCE = 0.2f;
    static constexpr int BULDGE_NUMMER_LIMIT = 4;
    static constexpr int PRESSURE_POINT_NUMMER_LIMIT = 4;
    static constexpr float PRESSURE_POINT_DISTANCE = 0.2f;
    static constexpr float PRESSURE_POINT_HEIGHT = 0.2f;
    static constexpr float ROTATE_BEFORE_ROLLING_PROPORTION = 1.2f;
    static constexpr float INGREDIENT_ALIGN_ANIMATION_TIME = 0.2f;
    static constexpr float INGREDIENT_ALLIGN_ACTIVATION_PERCENT = 0.5f;
    static constexpr float INGREDIENT_BOUNDS_LIMIT = 0.9f;
    static constexpr float INGREDIENT_SCALE_DOWN_TIME = 0.6f;
    static constexpr float INGREDIENT_SCALE_DOWN_DISTANCE = 0.2f;

    // The corners of the world box rollBounds at its lowest z, in the roll root's space, in the
    // order (min x, max y), (min x, min y), (max x, min y), (max x, max y).
    static std::vector<engine::Vector3> GetRollerCorners(const engine::Bounds& rollBounds,
                                                         const engine::Transform& rollRoot);
    // The middles of the box's four sides at its lowest y, in the roll root's space.
    static std::vector<engine::Vector3> GetRollerMiddlePoints(const engine::Bounds& rollBounds,
                                                              const engine::Transform& rollRoot);
    // The nearest corner is closer than CORNER_DISTANCE (false without corners).
    static bool IsCorner(const engine::Vector3& localPos, const std::vector<engine::Vector3>& corners);
    static bool IsWithinRoll(const engine::Vector3& localPos, const std::vector<engine::Vector3>& corners);
    // The plane of world normal n through world point p, in t's space, as (-normal, distance).
    static engine::Vector4 ConstructLocalPlane(const engine::Vector3& n, const engine::Vector3& p,
                                               const engine::Transform& t);
    static engine::Vector3 SphericalProjection(const engine::Vector3& pos, const engine::Vector3& centerPot,
                                               const engine::Vector3& normal, const engine::Vector3& axis);

    // The vector rules of the roll code.
    static engine::Vector3 Normalized(const engine::Vector3& v);
    // Normal normalized(n) (zero for a zero n), through p.
    static engine::Plane MakePlane(const engine::Vector3& n, const engine::Vector3& p);
    static engine::Vector3 ClosestPointOnPlane(const engine::Plane& plane, const engine::Vector3& q);
    // Both signed distances above 0, or both at most 0.
    static bool SameSide(const engine::Plane& plane, const engine::Vector3& a, const engine::Vector3& b);
    // In degrees; 0 when either vector is zero.
    static float Angle(const engine::Vector3& a, const engine::Vector3& b);
    // v's component along d; zero for a zero d.
    static engine::Vector3 Project(const engine::Vector3& v, const engine::Vector3& d);
    static engine::Vector3 ProjectOnPlane(const engine::Vector3& v, const engine::Vector3& planeNormal);
    static bool IsFinite(const engine::Vector3& v);
    // A curve's value at t, or whenMissing for a missing curve or one without keys.
    static float CurveOr(const engine::AnimationCurve* curve, float t, float whenMissing);
};

} // namespace Maroki
