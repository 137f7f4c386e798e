// The straight roll (CylinderRollShape.h).
#include "games/sushi/tools/rolling/CylinderRollShape.h"

#include "games/sushi/kit/Materials.h"
#include "games/sushi/tools/rolling/RollingUtils.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {

// The closest point of a world box to a point.
engine::Vector3 CylinderRollClosestInBox(const engine::Bounds& b, const engine::Vector3& p) {
    // A point inside the box comes back unchanged; one outside is moved on each axis by itself
    // onto the nearest face.
    return glm::clamp(p, b.min(), b.max());
}

// The sheet's size in the roll root's x and z from the mat's corners; a unit square when the
// corners span no area (or are not numbers).
engine::Vector2 SheetSize(const std::vector<engine::Vector3>& corners) {
    if (corners.empty()) return {1.0f, 1.0f};
    // Only x and z count, so the sheet is measured along the root's axes: corners at x = -1 and 1
    // and z = -0.5 and 0.5 give (2, 1).
    engine::Vector3 low = corners[0], high = corners[0];
    for (const auto& c : corners) low = glm::min(low, c), high = glm::max(high, c);
    const engine::Vector2 size(high.x - low.x, high.z - low.z);
    // The comparisons are negated so that a size that is not a number fails them too.
    if (!(size.x > 1e-4f) || !(size.y > 1e-4f) || !std::isfinite(size.x) || !std::isfinite(size.y)) return {1.0f, 1.0f};
    return size;
}

} // namespace

// The sub-components keep pointers of their own, so a change of curves has to come through here to
// reach all three. The curves are not copied and must outlive their use.
void CylinderRollShape::SetCurves(const curve_groups::RollTool* curves) {
    _curves = curves;
    meshSubComponent.curves = curves;
    ingredientsSubComponent.curves = curves;
}

// How far the fold must travel to cross the whole sheet in the current direction. A sheet of 2 by
// 1 rolled 30 degrees off the x axis gives 2 * 0.866 + 1 * 0.5 = 2.23.
float CylinderRollShape::CalculateRollingCompleteDistance() const {
    float angle = 0.0f;
    const engine::Vector3 closest = Vector3Extensions::FindClosestVector(
        rollingLocalDirection, angle,
        {engine::Vec3::forward, engine::Vec3::down, engine::Vec3::right, engine::Vec3::left});
    const float r = std::max(angle, 0.0f) * 0.017453292f;
    // The sheet's extent along a direction r away from its side: the side the roll runs along
    // times cos r, the other times sin r (for a unit square cos r + sin r), in the form that holds
    // at a right angle too (where 1/cos r and tan r overflow and cancel).
    const bool acrossX = closest.x != 0.0f;
    const float along = acrossX ? _sheetSize.x : _sheetSize.y;
    const float side = acrossX ? _sheetSize.y : _sheetSize.x;
    return along * std::cos(r) + side * std::sin(r);
}

// The end lies straight ahead of the fold's current position: that position is dropped back onto
// the start plane, then carried the full distance along the roll.
engine::Vector3 CylinderRollShape::CalculateEndPos() const {
    return RollingUtils::ClosestPointOnPlane(startLocalPlane, rollingLocalPos) +
           rollingLocalDirection * CalculateRollingCompleteDistance();
}

engine::Vector3 CylinderRollShape::GetEndPos(const RollingDataContainer&, const engine::Vector3&) const {
    return CalculateEndPos();
}

float CylinderRollShape::GetCompletionRate(const RollingDataContainer& rollingData) const {
    return GetCompletionRate(rollingData, rollingLocalPos);
}

float CylinderRollShape::GetCompletionRate(const RollingDataContainer&, const engine::Vector3& localRollPos) const {
    const float complete = CalculateRollingCompleteDistance();
    // A distance of zero, below zero or not a number would spoil the division, so it counts as
    // nothing rolled.
    if (!(complete > 0.0f)) return 0.0f;
    const float rate = startLocalPlane.GetDistanceToPoint(localRollPos) / complete;
    return std::isfinite(rate) ? engine::Mathf::Clamp01(rate) : 0.0f;
}

float CylinderRollShape::GetRollDistance() const { return startLocalPlane.GetDistanceToPoint(rollingLocalPos); }

float CylinderRollShape::GetDistanceToStart(const engine::Vector3& localPos) const {
    return startLocalPlane.GetDistanceToPoint(localPos);
}

// Everything is checked before the first write, so a refused start leaves the earlier state as it
// was. The roll heads from the press toward the root's origin: a press at (0, 0, -0.5) rolls along
// (0, 0, 1).
bool CylinderRollShape::RollStart(RollingDataContainer& rollingData, std::vector<RollIngredient>&,
                                  std::vector<RollingPressurePoint>&, const engine::Vector3& localRollPos) {
    // A start that is no position, or at the origin with no direction to roll in, starts nothing.
    const engine::Vector3 direction = RollingUtils::Normalized(-localRollPos);
    if (!RollingUtils::IsFinite(localRollPos) || glm::dot(direction, direction) == 0.0f ||
        rollingData.rollerCorners.empty() || !(rollingCircumference > 0.0f) || !std::isfinite(rollingCircumference))
        return false;
    rollingLocalPos = localRollPos;
    rollingLocalCircumference = rollingCircumference;
    rollingLocalDirection = rollingLocalTargetDirection = direction;
    startRollLocalPos = startRollPoint = localRollPos;
    rollingLocalAxis = glm::cross(rollingData.surfaceLocalPlane.normal, rollingLocalDirection);
    _sheetSize = SheetSize(rollingData.rollerCorners);
    const engine::Vector3 corner = Vector3Extensions::FindClosestPoint(localRollPos, rollingData.rollerCorners);
    // The plane passes through the corner nearest the press, so progress counts from the sheet's
    // edge and not from the finger.
    startLocalPlane = RollingUtils::MakePlane(rollingLocalDirection, corner);
    // Equal to startLocalPlane for now. RollTouchUpdate turns that one with the fold, while this
    // one stays put as the fixed measure of how far the finger has come.
    origStartLocalPlane = RollingUtils::MakePlane(
        rollingLocalDirection, Vector3Extensions::FindClosestPoint(startRollPoint, rollingData.rollerCorners));
    return true;
}

bool CylinderRollShape::RollTouchUpdate(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                                        std::vector<RollingPressurePoint>& pressurePoints,
                                        const engine::Vector3& localRollPos) {
    if (!RollingUtils::IsFinite(localRollPos) || !(rollingLocalCircumference > 0.0f)) return false;
    const engine::Vector3 u = RollingUtils::Normalized(startRollPoint);
    const engine::Vector3 drag = RollingUtils::Normalized(localRollPos - startRollLocalPos);
    // A drag turned too far from the first direction is ignored, and the last accepted target
    // stays in force.
    if (RollingUtils::Angle(-u, drag) <= kMaxTurnDegrees) rollingLocalTargetDirection = drag;
    const float t = engine::Mathf::Clamp01(
        Curve(&curve_groups::RollTool::rollDistanceToDirection, origStartLocalPlane.GetDistanceToPoint(localRollPos)));
    // A straight blend from the first direction, -u, to the target. With -u = (0, 0, 1), target
    // (0.6, 0, 0.8) and t = 0.5 it gives (0.3, 0, 0.9).
    rollingLocalDirection = -u + (rollingLocalTargetDirection + u) * t;
    rollingLocalAxis = glm::cross(rollingData.surfaceLocalPlane.normal, rollingLocalDirection);
    // The pressure is taken against the fold plane the previous Roll left behind, since Roll
    // rebuilds that plane only further down.
    UppdatePressurePoints(rollingData, pressurePoints);
    rollingLocalPos = localRollPos;
    // Only the normal follows the new direction; the plane's distance term stays as RollStart set
    // it.
    startLocalPlane.normal = rollingLocalDirection;
    Roll(rollingData, ingredients, &pressurePoints);
    return true;
}

void CylinderRollShape::UppdatePressurePoints(const RollingDataContainer& rollingData,
                                              std::vector<RollingPressurePoint>& pressurePoints) const {
    TakePressurePoints(rollingData, rollingLocalPlane, engine::Vec3::zero, rollingLocalRadius(), 0.0f, pressurePoints);
}

// Rebuilds all that follows from rollingLocalPos and rollingLocalDirection, so callers change
// those first. The plane comes before the centre, and both before the meshes and foods, which are
// handed this shape to read.
bool CylinderRollShape::Roll(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                             const std::vector<RollingPressurePoint>* pressurePoints) {
    rollingLocalPlane = RollingUtils::MakePlane(rollingLocalDirection, rollingLocalPos);
    behindRollingPlane = rollingLocalPos - rollingLocalDirection;
    const std::vector<RollingBuldge> bulges = GetBuldges(ingredients);
    // A point on the cylinder's axis: the origin's foot on the fold plane, raised by the roll's
    // radius.
    centerLocalPos = RollingUtils::ClosestPointOnPlane(rollingLocalPlane, engine::Vec3::zero) +
                     engine::Vec3::up * rollingLocalRadius();
    meshSubComponent.RollMeshes(rollingData, *this, bulges, pressurePoints, engine::Vec3::zero, false);
    ingredientsSubComponent.RollIngredients(rollingData, *this, ingredients, pressurePoints);
    // The position is worked out from the root's original place each time, so repeated updates do
    // not add up.
    if (const auto& root = rollingData.rollingRoot)
        root->SetPosition(rollingData.origPosRot.position + root->TransformVector(GetRollingEndDelta(rollingData)));
    return true;
}

std::vector<RollingBuldge> CylinderRollShape::GetBuldges(const std::vector<RollIngredient>&) const { return {}; }

// Points from the end back toward the press, so the root moves against the roll. On a unit sheet
// pressed at z = -0.5 and rolled along z, the end is z = 0.5 and the full shift (0, 0, -1); a
// curve value of 0.5 gives (0, 0, -0.5).
engine::Vector3 CylinderRollShape::GetRollingEndDelta(const RollingDataContainer& rollingData) const {
    return RollingUtils::Project(startRollLocalPos - CalculateEndPos(), rollingLocalDirection) *
           Curve(&curve_groups::RollTool::rollingMovementCylinderCurve, GetCompletionRate(rollingData));
}

bool CylinderRollShape::RollCompletingUpdate(RollingDataContainer& rollingData,
                                             std::vector<RollIngredient>& ingredients,
                                             std::vector<RollingPressurePoint>& pressurePoints, float deltaTime) {
    // A time step that is not finite moves nothing, but the roll is still redrawn where it stands.
    if (std::isfinite(deltaTime)) rollingLocalPos += rollingLocalDirection * deltaTime * AUTO_ROLL_SPEED;
    UppdatePressurePoints(rollingData, pressurePoints);
    Roll(rollingData, ingredients, &pressurePoints);
    return GetCompletionRate(rollingData) >= 1.0f;
}

bool CylinderRollShape::RollRollbackUpdate(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                                           std::vector<RollingPressurePoint>& pressurePoints, float deltaTime) {
    if (std::isfinite(deltaTime)) rollingLocalPos -= rollingLocalDirection * deltaTime * AUTO_ROLLBACK_SPEED;
    UppdatePressurePoints(rollingData, pressurePoints);
    Roll(rollingData, ingredients, &pressurePoints);
    // The completion rate is clamped and reads 0 at the start line and behind it alike, so the end
    // of the rollback is tested by side: the fold must be where a point one normal's length behind
    // the press lies.
    return RollingUtils::SameSide(startLocalPlane, rollingLocalPos, startRollPoint - startLocalPlane.normal);
}

engine::Vector3 CylinderRollShape::CalculatePivotOffset() const {
    return RollingUtils::ClosestPointOnPlane(rollingLocalPlane, engine::Vec3::zero) +
           engine::Vec3::up * rollingLocalRadius();
}

engine::Vector3 CylinderRollShape::Bake(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients) {
    const auto& root = rollingData.rollingRoot;
    const engine::Vector3 offset = CalculatePivotOffset();
    // Taken before RePivot, which turns the root and would change what this local vector means in
    // the world.
    const engine::Vector3 result =
        root ? root->TransformVector(rollingData.surfaceLocalPlane.normal * rollingLocalRadius()) : engine::Vec3::zero;
    const std::vector<RollingBuldge> bulges = GetBuldges(ingredients);
    centerLocalPos = RollingUtils::ClosestPointOnPlane(rollingLocalPlane, engine::Vec3::zero) +
                     engine::Vec3::up * rollingLocalRadius();
    // The meshes get the same offset that RePivot then moves the root by. No pressure points are
    // passed, so the finger's pressure plays no part in the finished shape.
    meshSubComponent.RollMeshes(rollingData, *this, bulges, nullptr, offset, true);
    ingredientsSubComponent.RollIngredients(rollingData, *this, ingredients, nullptr);
    RePivot(rollingData, ingredients, offset);
    return result;
}

void CylinderRollShape::RePivot(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                                const engine::Vector3& localOffset) {
    const auto& root = rollingData.rollingRoot;
    if (!root) return;
    // The foods' world states are read before the root moves and handed back afterwards, so that
    // its move does not carry them along.
    const std::vector<TransformState> states =
        ingredientsSubComponent.GetIngredientsWorldPositionsAndRotation(ingredients);
    const engine::Vector3 delta = GetRollingEndDelta(rollingData);
    const engine::Vector3 n = root->TransformDirection(rollingLocalPlane.normal);
    const engine::Vector3 forward = root->forward();
    // The fold's normal or its opposite, whichever is nearer the root's forward, so the root turns
    // by 90 degrees at most: a normal 120 degrees away is flipped and the turn is 60.
    const engine::Vector3 target = RollingUtils::Angle(n, forward) <= RollingUtils::Angle(-n, forward) ? n : -n;
    const engine::Quaternion rotation =
        glm::dot(target, target) > 0.0f ? engine::Quat::FromToRotation(forward, target) : engine::Quat::identity;
    // The position is set before the rotation because TransformVector uses the root's present
    // rotation; after the turn, the local offset would point elsewhere.
    root->SetPosition(rollingData.origPosRot.position + root->TransformVector(localOffset + delta));
    root->SetRotation(rotation * rollingData.origPosRot.rotation);
    ingredientsSubComponent.RePivotIngredients(ingredients, states);
}

// The target direction, circumference, sheet size and original start plane keep their old values
// here until the next RollStart writes them.
void CylinderRollShape::ClearRolling() {
    startRollLocalPos = rollingLocalDirection = rollingLocalAxis = rollingLocalPos = behindRollingPlane =
        startRollPoint = engine::Vec3::zero;
    rollingLocalPlane = ZeroPlane();
    startLocalPlane = ZeroPlane();
}

void CylinderRollShape::Reset(RollingDataContainer&, std::vector<RollIngredient>& ingredients) {
    ingredientsSubComponent.ResetIngredients(ingredients);
    ClearRolling();
}

engine::Vector3 CylinderRollShape::CalculateStartPos(const engine::Vector3& localRollPoint,
                                                     const RollingDataContainer& rollingData) const {
    const auto& root = rollingData.rollingRoot;
    if (!root) return localRollPoint;
    const engine::Vector3 world = root->TransformPoint(localRollPoint) - root->TransformDirection(localRollPoint);
    // The clamping is done in the world because rollBounds is a world box; the result is then
    // brought back into the root's space.
    return root->InverseTransformPoint(CylinderRollClosestInBox(rollingData.rollBounds, world));
}

} // namespace Maroki
