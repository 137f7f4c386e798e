// The hand roll (ConeRollShape.h).
#include "games/sushi/tools/rolling/ConeRollShape.h"

#include "games/sushi/tools/rolling/RollingUtils.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {

// The angle from a to b in degrees, negative when it turns the wrong way about k.
float ConeRollSignedAngle(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& k) {
    const float angle = RollingUtils::Angle(a, b);
    // The cross product gives the sign. With k = (0,1,0), going from (0,0,1) to (1,0,0) gives +90
    // and the way back gives -90. Exactly opposite vectors have no cross product and count as
    // positive.
    return glm::dot(k, glm::cross(a, b)) < 0.0f ? -angle : angle;
}

// A zero axis or a degree value that is not finite gives no turn, which keeps NaN out of the
// positions and rotations built from it.
engine::Quaternion ConeRollTurn(float degrees, const engine::Vector3& axis) {
    return glm::dot(axis, axis) > 0.0f && std::isfinite(degrees) ? engine::Quat::AngleAxis(degrees, axis)
                                                                 : engine::Quat::identity;
}

// The normalized interpolation from a to b (the shorter way round).
engine::Quaternion ConeRollNlerp(const engine::Quaternion& a, engine::Quaternion b, float t) {
    // q and -q are the same rotation; flipping one of them keeps the blend from going the long way
    // round.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

} // namespace

void ConeRollShape::SetCurves(const curve_groups::RollTool* curves) {
    // Only the pointer is kept, here and in both parts, so the curves have to outlive their use by
    // this shape.
    _curves = curves;
    meshSubComponent.curves = curves;
    ingredientsSubComponent.curves = curves;
}

engine::Vector3 ConeRollShape::RotatatePos(const RollingDataContainer& rollingData, const engine::Vector3& pos,
                                           float angle) const {
    // A positive angle means forward along the roll whichever way the roll goes, so callers need
    // not look at the direction.
    const float a = rollingDirection == RollingDirection::CouterClockwise ? -angle : angle;
    return coneCenterLocalPos + ConeRollTurn(a, rollingData.surfaceLocalPlane.normal) * (pos - coneCenterLocalPos);
}

void ConeRollShape::MoveRollingPos(const RollingDataContainer& rollingData, float angle) {
    rollingLocalPos = RotatatePos(rollingData, rollingLocalPos, angle);
}

engine::Vector3 ConeRollShape::CalculateRollingDirection(const RollingDataContainer& rollingData) const {
    // The fold moves on a circle about the tip, so its direction is square to the line from the
    // tip to the rolling position. It is flipped for a counter-clockwise roll so that it points
    // forward in both cases.
    const engine::Vector3 d = RollingUtils::Normalized(
        glm::cross(rollingData.surfaceLocalPlane.normal, rollingLocalPos - coneCenterLocalPos));
    return rollingDirection == RollingDirection::CouterClockwise ? -d : d;
}

engine::Vector3 ConeRollShape::CalculateRollingAxis(const RollingDataContainer& rollingData) const {
    // Uses rollingLocalDirection, which has to be up to date before this call. The axis lies along
    // the fold and is tilted off the surface by the cone's growth: with radiusGrowth at 0.1 it
    // rises 0.1 for each unit along. It is not normalized again after the tilt.
    const engine::Vector3 n = rollingData.surfaceLocalPlane.normal;
    return RollingUtils::Normalized(glm::cross(n, rollingLocalDirection)) * CounterClockwiseSign() + n * radiusGrowth;
}

engine::Vector3 ConeRollShape::SphericalProjectionToPlane(const engine::Plane& plane, const engine::Vector3& axis,
                                                          const engine::Vector3& center,
                                                          const engine::Vector3& pos) const {
    // Swings pos about the axis until it lies in the plane, keeping its distance from the axis and
    // dropping its height. With the centre at zero, the axis straight up and pos at (3,2,4), h is
    // 2 and r is 5, so the result lies 5 from the centre at the centre's own height. The roll
    // direction picks which of the two opposite points is taken, so that the result falls on the
    // rolling side of the tip.
    const engine::Vector3 unit = RollingUtils::Normalized(axis);
    const float h = glm::dot(pos - center, unit);
    const float r = glm::length(center - (pos - unit * h));
    const engine::Vector3 c = RollingUtils::Normalized(glm::cross(axis, plane.normal));
    return rollingDirection == RollingDirection::CouterClockwise ? center + c * r : center - c * r;
}

// Returns not the corner nearest the point but the nearer of that corner's two neighbours; the
// nearest one goes out through closestCorner. The two make the edge the roll starts from, and the
// returned one becomes the cone's tip in RollStart.
engine::Vector3 ConeRollShape::FindCenterCorner(const engine::Vector3& point,
                                                const std::vector<engine::Vector3>& corners,
                                                engine::Vector3& closestCorner, RollingDirection& direction) {
    if (corners.empty()) {
        closestCorner = point;
        direction = RollingDirection::None;
        return point;
    }
    size_t closest = 0;
    for (size_t i = 1; i < corners.size(); ++i)
        if (glm::distance(point, corners[i]) < glm::distance(point, corners[closest])) closest = i;
    closestCorner = corners[closest];
    // The size is added before taking 1 off because the index is unsigned: for corner 0 of 4 this
    // gives 3. A tie between the neighbours goes to the previous one.
    const engine::Vector3& previous = corners[(closest + corners.size() - 1) % corners.size()];
    const engine::Vector3& next = corners[(closest + 1) % corners.size()];
    if (glm::distance(point, previous) <= glm::distance(point, next)) {
        direction = RollingDirection::Clockwise;
        return previous;
    }
    direction = RollingDirection::CouterClockwise;
    return next;
}

float ConeRollShape::CompletionOfAngle(float angle) {
    // A little backward counts as not begun, a whole completion angle backward as -1, and beyond
    // the end the value goes on unclamped: -0.3 gives 0, -1.5 gives -1, 1.2 gives 1.2.
    // RollTouchUpdate needs the -1 and the values over 1 to turn down a finger that is out of
    // range.
    const float x = angle / COMPLETION_ANGLE;
    if (!std::isfinite(x)) return 0.0f;
    if (x <= -1.0f) return -1.0f;
    if (x <= 0.0f) return 0.0f;
    return x;
}

float ConeRollShape::GetRollAngle(const RollingDataContainer& rollingData) const {
    // Measures from the start plane to the plane the last Roll left, so the result is only as
    // fresh as that call. The sign is turned for a counter-clockwise roll so that forward is
    // positive.
    const float angle =
        ConeRollSignedAngle(startLocalPlane.normal, rollingLocalPlane.normal, rollingData.surfaceLocalPlane.normal);
    return rollingDirection == RollingDirection::CouterClockwise ? -angle : angle;
}

float ConeRollShape::GetRollAngle(const RollingDataContainer& rollingData, const engine::Vector3& localPos) const {
    const engine::Vector3 n = rollingData.surfaceLocalPlane.normal;
    // Works the fold out from the given position, as CalculateRollingDirection does for the
    // current one, so a finger position can be judged before it is taken.
    engine::Vector3 fold = RollingUtils::Normalized(glm::cross(n, localPos - coneCenterLocalPos));
    if (rollingDirection == RollingDirection::CouterClockwise) fold = -fold;
    const float angle = ConeRollSignedAngle(startLocalPlane.normal, fold, n);
    return rollingDirection == RollingDirection::CouterClockwise ? -angle : angle;
}

float ConeRollShape::GetCompletionRate(const RollingDataContainer& rollingData) const {
    return CompletionOfAngle(GetRollAngle(rollingData));
}

float ConeRollShape::GetCompletionRate(const RollingDataContainer& rollingData,
                                       const engine::Vector3& localRollPos) const {
    return CompletionOfAngle(GetRollAngle(rollingData, localRollPos));
}

engine::Vector3 ConeRollShape::CalculateEndPos(const RollingDataContainer& rollingData,
                                               const engine::Vector3& localPos) const {
    // Brings the point onto the starting edge first and then turns it through the full angle, so
    // the end depends only on its distance from the tip and not on where round the tip it stood.
    return RotatatePos(
        rollingData,
        SphericalProjectionToPlane(startLocalPlane, rollingData.surfaceLocalPlane.normal, coneCenterLocalPos, localPos),
        COMPLETION_ANGLE);
}

engine::Vector3 ConeRollShape::GetEndPos(const RollingDataContainer& rollingData,
                                         const engine::Vector3& localPos) const {
    return CalculateEndPos(rollingData, localPos);
}

bool ConeRollShape::RollStart(RollingDataContainer& rollingData, std::vector<RollIngredient>&,
                              std::vector<RollingPressurePoint>&, const engine::Vector3& localRollPos) {
    // With only two corners, both neighbours of the nearest one would be the same corner, and no
    // edge could be chosen.
    if (!RollingUtils::IsFinite(localRollPos) || rollingData.rollerCorners.size() < 3) return false;
    const engine::Vector3 n = rollingData.surfaceLocalPlane.normal;
    engine::Vector3 closestCorner;
    const engine::Vector3 corner =
        FindCenterCorner(localRollPos, rollingData.rollerCorners, closestCorner, rollingDirection);
    const engine::Vector3 p = RollingUtils::ClosestPointOnPlane(rollingData.surfaceLocalPlane, corner);
    // The tip is pushed outward from the local origin, past the corner. A corner at (3,0,4) with a
    // distance of 0.5 puts it at (3.3,0,4.4).
    const engine::Vector3 tip = p + RollingUtils::Normalized(p) * centerDistanceFromCorners;
    // Points from the middle of the edge to the local origin. An edge whose middle is the origin
    // has no such direction, and the roll is refused below.
    const engine::Vector3 startNormal = -RollingUtils::Normalized((closestCorner + corner) * 0.5f);
    if (glm::dot(startNormal, startNormal) == 0.0f) return false;
    // The fold turns from the tip's edge into the sheet. Which neighbour is nearer says which way
    // round the corners run only when they run one way; the edge from the tip to the corner the
    // finger is at says it for either, so a mat whose corners run the other way round still rolls
    // its fold over the sheet rather than away from it.
    rollingDirection = glm::dot(glm::cross(n, closestCorner - corner), startNormal) >= 0.0f
                           ? RollingDirection::Clockwise
                           : RollingDirection::CouterClockwise;
    coneCenterLocalPos = tip;
    // Taken before any Roll turns the root. GetRollingEndDeltaPosition later moves the root so
    // that the tip comes back to this point.
    coneCenterWorldPos = rollingData.rollingRoot ? rollingData.rollingRoot->TransformPoint(tip) : tip;
    rollingLocalPos = rollingLocalMaxPos = localRollPos;
    startLocalPlane = RollingUtils::MakePlane(startNormal, tip);
    // The order matters: the direction reads the rolling position and the tip set above, the axis
    // reads the direction, and the up vector reads both.
    rollingLocalDirection = CalculateRollingDirection(rollingData);
    rollingLocalAxis = startRollingLocalAxis = CalculateRollingAxis(rollingData);
    rollingLocalUp = glm::cross(rollingLocalDirection, rollingLocalAxis);
    return true;
}

bool ConeRollShape::RollTouchUpdate(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                                    std::vector<RollingPressurePoint>& pressurePoints,
                                    const engine::Vector3& localRollPos) {
    if (!RollingUtils::IsFinite(localRollPos) || rollingDirection == RollingDirection::None) return false;
    UppdatePressurePoints(rollingData, pressurePoints);
    const float rate = GetCompletionRate(rollingData, localRollPos);
    // A finger outside the range leaves the rolling position at the last good one, and the roll is
    // drawn again there. One slightly behind the start has rate 0 and is still taken.
    if (rate >= 0.0f && rate <= 1.0f) rollingLocalPos = rollingLocalMaxPos = localRollPos;
    Roll(rollingData, ingredients, &pressurePoints);
    return true;
}

void ConeRollShape::UppdatePressurePoints(const RollingDataContainer& rollingData,
                                          std::vector<RollingPressurePoint>& pressurePoints) const {
    // The points are taken against the plane of the last Roll, as the callers do this before
    // rolling on.
    TakePressurePoints(rollingData, rollingLocalPlane, coneCenterLocalPos, initRadius, radiusGrowth, pressurePoints);
}

engine::Quaternion ConeRollShape::GetRollingEndDeltaRotation(const RollingDataContainer& rollingData) const {
    const float angle = GetRollAngle(rollingData);
    // The root turns against the roll. The angle is negated for a clockwise roll, and the curve
    // sets how much of the turn is applied: at 0 the root keeps its first rotation, at 1 it has
    // turned back by the whole roll angle. The normal is surfacePlane's, not the local one,
    // because the result is multiplied in front of the root's rotation.
    const float sign = rollingDirection == RollingDirection::Clockwise ? -1.0f : 1.0f;
    const engine::Quaternion q = ConeRollTurn(sign * angle, rollingData.surfacePlane.normal);
    const float t =
        engine::Mathf::Clamp01(Curve(&curve_groups::RollTool::rollingMovementConeCurve, CompletionOfAngle(angle)));
    return ConeRollNlerp(engine::Quat::identity, q, t);
}

engine::Vector3 ConeRollShape::GetRollingEndDeltaPosition(const RollingDataContainer& rollingData) const {
    const auto& root = rollingData.rollingRoot;
    // The distance the tip has drifted, so it only makes sense after the root's new rotation has
    // been set.
    return root ? coneCenterWorldPos - root->TransformPoint(coneCenterLocalPos) : engine::Vec3::zero;
}

bool ConeRollShape::Roll(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                         const std::vector<RollingPressurePoint>* pressurePoints) {
    const engine::Vector3 n = rollingData.surfaceLocalPlane.normal;
    // Everything below is worked out again from rollingLocalPos, so the callers move that position
    // first and then come here. The steps feed each other: direction, axis, up, then the plane.
    rollingLocalDirection = CalculateRollingDirection(rollingData);
    rollingLocalAxis = CalculateRollingAxis(rollingData);
    rollingLocalUp = glm::cross(rollingLocalDirection, rollingLocalAxis);
    rollingLocalPlane = RollingUtils::MakePlane(rollingLocalDirection, rollingLocalPos);
    behindRollingPlane = rollingLocalPos - 5.0f * rollingLocalDirection;
    centerLocalPos = SphericalProjectionToPlane(rollingLocalPlane, n, coneCenterLocalPos, engine::Vec3::zero);
    meshSubComponent.RollMeshes(rollingData, *this, GetBuldges(ingredients), pressurePoints, engine::Vec3::zero, false);
    ingredientsSubComponent.RollIngredients(rollingData, *this, ingredients, pressurePoints);
    if (const auto& root = rollingData.rollingRoot) {
        // The whole roll turns about the tip: turned first, then moved so that the tip is back
        // where it was in the world when the roll began.
        root->SetRotation(GetRollingEndDeltaRotation(rollingData) * rollingData.origPosRot.rotation);
        // The rotation starts from origPosRot each time, so turns do not add up from frame to
        // frame, and the position is then corrected for it.
        root->SetPosition(root->position() + GetRollingEndDeltaPosition(rollingData));
    }
    return true;
}

bool ConeRollShape::RollCompletingUpdate(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                                         std::vector<RollingPressurePoint>& pressurePoints, float deltaTime) {
    // A frame time that is not finite adds no movement, but the roll is still drawn and checked.
    if (std::isfinite(deltaTime)) MoveRollingPos(rollingData, deltaTime * AUTO_ROLL_ANGLE_SPEED);
    UppdatePressurePoints(rollingData, pressurePoints);
    Roll(rollingData, ingredients, &pressurePoints);
    // Read after Roll, which sets the plane the rate is measured from. A step that overshoots
    // still ends the roll, since rates above 1 are not clamped.
    return GetCompletionRate(rollingData) >= 1.0f;
}

bool ConeRollShape::RollRollbackUpdate(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                                       std::vector<RollingPressurePoint>& pressurePoints, float deltaTime) {
    if (std::isfinite(deltaTime)) MoveRollingPos(rollingData, -deltaTime * AUTO_ROLLBACK_ANGLE_SPEED);
    UppdatePressurePoints(rollingData, pressurePoints);
    Roll(rollingData, ingredients, &pressurePoints);
    // Stepping back past the start gives 0 or -1, so a long frame cannot jump over the end.
    return GetCompletionRate(rollingData) <= 0.0f;
}

engine::Vector3 ConeRollShape::CalculatePivotOffset(const RollingDataContainer& rollingData,
                                                    engine::Vector3& surfaceOffset) const {
    const engine::Vector3 n = rollingData.surfaceLocalPlane.normal;
    const engine::Vector3 p = coneCenterLocalPos + n * rollingData.surfaceLocalPlane.distance;
    // From the tip to the local origin. The pivot is placed as far from the tip as that, but along
    // the fold, with s choosing the end that agrees with the rolling axis.
    const engine::Vector3 v = -p;
    const engine::Vector3 w = RollingUtils::Normalized(RollingUtils::ProjectOnPlane(v, rollingLocalPlane.normal));
    const float s =
        glm::dot(RollingUtils::ProjectOnPlane(rollingLocalAxis, n), RollingUtils::ProjectOnPlane(v, n)) >= 0.0f ? 1.0f
                                                                                                                : -1.0f;
    const float length = glm::length(v);
    // Lifts the pivot by the cone's radius at that distance: with initRadius 0.1, radiusGrowth 0.2
    // and a length of 2 it is 0.5.
    surfaceOffset = n * (initRadius + length * radiusGrowth);
    return p + w * length * s + surfaceOffset;
}

engine::Vector3 ConeRollShape::GetHidePivot(const RollingDataContainer& rollingData) const {
    engine::Vector3 surfaceOffset;
    // The same pivot without the lift by the radius.
    return CalculatePivotOffset(rollingData, surfaceOffset) - surfaceOffset;
}

engine::Vector3 ConeRollShape::Bake(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients) {
    engine::Vector3 surfaceOffset;
    const engine::Vector3 offset = CalculatePivotOffset(rollingData, surfaceOffset);
    const auto& root = rollingData.rollingRoot;
    // Turned into the world while the root still has its rolling pose; RePivot below changes its
    // rotation.
    const engine::Vector3 result = root ? root->TransformVector(surfaceOffset) : surfaceOffset;
    meshSubComponent.RollMeshes(rollingData, *this, GetBuldges(ingredients), nullptr, offset, true);
    ingredientsSubComponent.RollIngredients(rollingData, *this, ingredients, nullptr);
    // Moves the root by the same offset the meshes were just rolled with, so it comes after them
    // and has to use the same value.
    RePivot(rollingData, ingredients, offset);
    return result;
}

void ConeRollShape::RePivot(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                            const engine::Vector3& localOffset) {
    const auto& root = rollingData.rollingRoot;
    if (!root) return;
    // The ingredients' world poses are saved before the root moves and handed back after it, so
    // that the new pivot does not carry them along.
    const std::vector<TransformState> states =
        ingredientsSubComponent.GetIngredientsWorldPositionsAndRotation(ingredients);
    // These three are read from the root before it is moved or turned, as each depends on its
    // present pose.
    const engine::Vector3 worldOffset = root->TransformVector(localOffset);
    const engine::Vector3 normal = root->TransformDirection(rollingLocalPlane.normal) * CounterClockwiseSign();
    const engine::Vector3 forward = root->forward();
    engine::Quaternion rotation =
        glm::dot(normal, normal) > 0.0f ? engine::Quat::FromToRotation(forward, normal) : engine::Quat::identity;
    if (RollingUtils::Angle(normal, forward) >= 180.0f)
        rotation = engine::Quat::AngleAxis(180.0f, engine::Vec3::up) * rotation;
    root->SetPosition(root->position() + worldOffset);
    root->SetRotation(rotation * root->rotation());
    ingredientsSubComponent.RePivotIngredients(ingredients, states);
    // The root's pose from when the roll began gives the tip's place in the world; the root itself
    // has already moved by now.
    const TransformState start(rollingData.origPosRot.position, rollingData.origPosRot.rotation);
    const engine::Vector3 w = start.TransformPoint(coneCenterLocalPos) + engine::Vector3(0.0f, 0.0f, initRadius);
    // Needs the root's new pose, so it comes after the re-pivot. The opening point is local to the
    // root, while the closing point below stays in world space.
    _coneOpeningPoint = root->InverseTransformPoint(w);
    _coneOpeningDirection = _coneOpeningPoint.x >= 0.0f ? 1.0f : -1.0f;
    _coneClosingPoint = w;
    _coneOffset = -initRadius;
}

void ConeRollShape::ClearRolling() {
    coneCenterLocalPos = rollingLocalDirection = rollingLocalAxis = rollingLocalPos = behindRollingPlane =
        engine::Vec3::zero;
    startLocalPlane = ZeroConePlane();
    rollingLocalPlane = ZeroConePlane();
    // With no direction set, RollTouchUpdate refuses to roll until RollStart has chosen one again.
    rollingDirection = RollingDirection::None;
}

void ConeRollShape::Reset(RollingDataContainer&, std::vector<RollIngredient>& ingredients) {
    ingredientsSubComponent.ResetIngredients(ingredients);
    ClearRolling();
}

} // namespace Maroki
