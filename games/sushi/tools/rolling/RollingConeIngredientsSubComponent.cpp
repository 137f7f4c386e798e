// Foods carried along with a hand roll (RollingConeIngredientsSubComponent.h).
#include "games/sushi/tools/rolling/RollingConeIngredientsSubComponent.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/tools/rolling/RollingUtils.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Maroki {
namespace {

// Small enough to lie inside the cone near its tip: at most 0.4 across and no deeper than the
// cone's radius at 0.4 from the tip.
bool ConeFoodIsSmall(const engine::Vector3& e, float largest, const ConeRollShapeData& data) {
    // With an initial radius of 0.1 and a growth of 0.5 the height limit is 0.3. The callers
    // measure largest differently: GetSuckedInPosition counts the doubled z extent, GetRotation
    // takes x and y alone, so one food can be small for one and not for the other.
    return largest <= 0.4f && e.z <= data.initRadius + 0.4f * data.radiusGrowth;
}

// A zero vector has no direction to turn from or to, so it gives no rotation.
engine::Quaternion ConeFoodFromTo(const engine::Vector3& from, const engine::Vector3& to) {
    return glm::dot(from, from) > 0.0f && glm::dot(to, to) > 0.0f ? engine::Quat::FromToRotation(from, to)
                                                                  : engine::Quat::identity;
}

} // namespace

// Stores how far the food's alignment has come, from 0 to 1. Position, rotation and scale all read
// it, so RollIngredients calls this before them.
void RollingConeIngredientsSubComponent::SetAlignAnimationTime(const RollingDataContainer& rollingData,
                                                               const ConeRollShapeData& data,
                                                               RollIngredient& ingredient,
                                                               const engine::Vector3& projectedRollingAxis) const {
    const engine::Vector3 p = ingredient.origTransform.position;
    // Once the fold has passed the food's original position, the alignment is complete.
    if (RollingUtils::SameSide(data.rollingLocalPlane, p, data.behindRollingPlane)) {
        ingredient.alignAnimationTime = 1.0f;
        return;
    }
    const engine::Vector3 n = rollingData.surfaceLocalPlane.normal;
    const engine::Vector3 tip = data.coneCenterLocalPos;
    // The tip is raised to the food's own height, so this vector runs parallel to the surface and
    // its angle to the projected axis is a plain angle on the sheet.
    const engine::Vector3 a = p - (tip + n * rollingData.surfaceLocalPlane.GetDistanceToPoint(p));
    const engine::Vector3 b =
        RollingUtils::ClosestPointOnPlane(data.startLocalPlane, p) - 0.2f * data.startLocalPlane.normal - tip;
    const float u = RollingUtils::Angle(projectedRollingAxis, a);
    const float v = RollingUtils::Angle(a, b);
    // Progress grows as the axis swings toward the food: 30 degrees left against a span of 60
    // gives 0.5, no angle left gives 1, and an angle as large as the span or larger gives 0. A
    // zero span counts as finished, which also avoids the division.
    ingredient.alignAnimationTime = v > 0.0f ? engine::Mathf::Clamp01(1.0f - u / v) : 1.0f;
}

// Blends from the food's original position to a target inside the roll's reach. Starting from the
// original position keeps repeated calls from adding up.
engine::Vector3 RollingConeIngredientsSubComponent::GetSuckedInPosition(const RollingDataContainer& rollingData,
                                                                        const ConeRollShapeData& data,
                                                                        const RollIngredient& ingredient) const {
    const engine::Vector3 e = FoodExtents(ingredient);
    const float m = std::max({e.x, e.y, 2.0f * e.z});
    const bool small = ConeFoodIsSmall(e, m, data);
    const engine::Vector3 p = ingredient.origTransform.position;
    // A half width of 1.5 and a food size of 0.3 leave a reach of 1.2. A food larger than the
    // bounds gets a reach of 0, not a negative one.
    const float limit = std::max(rollingData.rollBounds.extents.x - m, 0.0f);
    if (glm::length(p) <= limit && small) return p;
    const engine::Vector3 n = rollingData.surfaceLocalPlane.normal;
    const engine::Vector3 tip = data.coneCenterLocalPos;
    const float g = std::fabs(rollingData.surfaceLocalPlane.GetDistanceToPoint(p));
    const engine::Vector3 dir = RollingUtils::Normalized(p - n * g);
    // A small food keeps its height. A larger one is raised to 70 percent of the cone's radius at
    // its distance from the tip: initial radius 0.1, growth 0.2 and distance 0.5 give 0.2, so a
    // lift of 0.14.
    const engine::Vector3 lift =
        small ? n * g : n * 0.7f * (data.initRadius + glm::length(p - (tip + n * g)) * data.radiusGrowth);
    engine::Vector3 t = dir * limit + lift;
    const float spread = 2.0f * data.centerDistanceFromCorners;
    // Keeps the target clear of the tip by the food's size plus the spread. With a size of 0.3 and
    // a spread of 0.2, a target nearer than 0.5 is moved out to 0.5 along the same direction.
    if (glm::length(t - tip) - spread < m) t = tip + RollingUtils::Normalized(t - tip) * (m + spread);
    // Clamped so that a curve running outside 0 to 1 cannot carry the food past either end of the
    // blend.
    const float k = engine::Mathf::Clamp01(
        CurveAt(&curve_groups::RollTool::ingredientAlignCylinderCurve, ingredient.alignAnimationTime, 0.0f));
    return p + (t - p) * k;
}

// Turns the food's longer flat side toward the cone's axis, blending from its original rotation by
// the alignment time. The last parameter has no effect on the result.
engine::Quaternion RollingConeIngredientsSubComponent::GetRotation(const RollingDataContainer& rollingData,
                                                                   const ConeRollShapeData& data,
                                                                   const RollIngredient& ingredient,
                                                                   const engine::Vector3& projectedRollingAxis,
                                                                   bool /*behindFoldingPlane*/) const {
    const engine::Vector3 e = FoodExtents(ingredient);
    const float larger = std::max(e.x, e.y), smaller = std::min(e.x, e.y);
    const bool small = ConeFoodIsSmall(e, larger, data);
    const engine::Quaternion r0 = ingredient.origTransform.rotation;
    const engine::Vector3 v = r0 * (e.x > e.y ? engine::Vec3::right : engine::Vec3::up);
    // A small food that is nearly square has no side worth aligning: 0.22 by 0.2 is a ratio of 1.1
    // and stays, 0.3 by 0.2 is 1.5 and turns. A zero smaller side is caught before the division.
    if (small && (!(smaller > 0.0f) || larger / smaller < 1.2f)) return r0;
    const engine::Vector3 n = rollingData.surfaceLocalPlane.normal;
    const engine::Vector3 k = RollingUtils::ProjectOnPlane(data.startRollingLocalAxis, n);
    // Either end of the long side may lead, so the one nearer the starting axis is taken. The
    // choice rests on the starting axis, not on the moving one passed in, so the swing of the roll
    // does not flip the food.
    const engine::Vector3 along = RollingUtils::Angle(v, k) <= RollingUtils::Angle(-v, k) ? v : -v;
    engine::Quaternion r1 = ConeFoodFromTo(along, projectedRollingAxis) * r0;
    // The first turn aligns the food within the surface; a food that is not small is also tilted
    // up from the projected axis to the real one. The order matters, since the tilt starts from
    // the projected direction.
    if (!small) r1 = ConeFoodFromTo(RollingUtils::ProjectOnPlane(data.rollingLocalAxis, n), data.rollingLocalAxis) * r1;
    const float t = CurveAt(&curve_groups::RollTool::ingredientAlignConeCurve, ingredient.alignAnimationTime, 0.0f);
    engine::Quaternion to = r1;
    // A quaternion and its negative are the same rotation. Matching the signs makes the blend
    // below take the short way and keeps its sum away from zero.
    if (glm::dot(r0, to) < 0.0f) to = -to;
    return glm::normalize(r0 * (1.0f - t) + to * t);
}

// Scales the original size, so repeated calls do not shrink the food further. Compact foods change
// evenly; long ones stretch along the long side and thin across it.
engine::Vector3 RollingConeIngredientsSubComponent::GetScale(const RollingDataContainer&, const ConeRollShapeData& data,
                                                             const RollIngredient& ingredient,
                                                             bool /*behindFoldingPlane*/) const {
    const engine::Vector3 start = ingredient.origTransform.localScale;
    const engine::Vector3 e = FoodExtents(ingredient);
    float sorted[3] = {e.x, e.y, e.z};
    std::sort(sorted, sorted + 3, [](float x, float y) { return x > y; });
    const float c = sorted[0], d = sorted[1];
    // The cone's radius at a distance of 1 from the tip, used as the room available to the food.
    const float h = data.initRadius + data.radiusGrowth;
    const float time = ingredient.alignAnimationTime;
    if (!(d > 0.0f) || c / d < 1.2f) {
        const float k =
            engine::Mathf::Clamp01(CurveAt(&curve_groups::RollTool::ingredientAlignCylinderCurve, time, 0.0f));
        // With a largest extent of 0.4 and a room of 0.2, the full factor is 0.85 * 0.5 = 0.425;
        // at k = 0.5 the food gets 0.7125. A food that already fits still shrinks to 0.85 at full
        // alignment.
        const float f = 1.0f + (0.85f * engine::Mathf::Clamp01(c > 0.0f ? h / c : 1.0f) - 1.0f) * k;
        return start * f;
    }
    // The curve's x drives the stretch, up to 1.2, and its y the thinning. Without curves both
    // stay at 0 and the scale is unchanged.
    const engine::Vector2 xy = curves ? curves->ingredientAlignScaleCurve.Evaluate(time) : engine::Vector2(0.0f);
    const float longSide = 1.0f + 0.2f * engine::Mathf::Clamp01(xy.x);
    const float thin = 1.0f + (0.85f * engine::Mathf::Clamp01(h / d) - 1.0f) * engine::Mathf::Clamp01(xy.y);
    // The stretch goes to x or y even when z is the largest extent; a tie goes to x.
    const engine::Vector3 factors =
        e.x >= e.y ? engine::Vector3(longSide, thin, thin) : engine::Vector3(thin, longSide, thin);
    return factors * start;
}

// Works out a complete local pose for each food from its original transform and writes it once at
// the end. The fold test uses the drawn-in position, so a food can wrap because of where it was
// moved to, not where it was laid.
void RollingConeIngredientsSubComponent::RollIngredients(
    const RollingDataContainer& rollingData, const ConeRollShapeData& data,
    std::vector<RollIngredient>& rollIngredients, const std::vector<RollingPressurePoint>* pressurePoints) const {
    if (data.rollingDirection == RollingDirection::None) return;
    const engine::Vector3 n = rollingData.surfaceLocalPlane.normal;
    const engine::Vector3 tip = data.coneCenterLocalPos;
    const engine::Vector3 axis = data.rollingLocalAxis;
    const engine::Vector3 a = RollingUtils::ProjectOnPlane(axis, n);
    const engine::Plane& fold = data.rollingLocalPlane;
    const float turnSign = data.rollingDirection == RollingDirection::CouterClockwise ? 1.0f : -1.0f;
    for (auto& ingredient : rollIngredients) {
        auto t = ingredient.food ? ingredient.food->transform() : nullptr;
        if (!t) continue;
        SetAlignAnimationTime(rollingData, data, ingredient, a);
        const engine::Vector3 s = GetSuckedInPosition(rollingData, data, ingredient);
        const engine::Quaternion rot = GetRotation(rollingData, data, ingredient, a, false);
        engine::Vector3 scale = GetScale(rollingData, data, ingredient, false);
        engine::Vector3 position = s;
        engine::Quaternion rotation = rot;
        if (RollingUtils::SameSide(fold, s, data.behindRollingPlane)) {
            // Wrapped onto the cone: on its axis at the food's distance from the tip, out by the
            // cone's radius there in the direction turned from straight down.
            const float height = rollingData.surfaceLocalPlane.GetDistanceToPoint(s);
            const engine::Vector3 lifted = tip + n * height;
            const engine::Vector3 c = s - lifted;
            const float d = glm::length(c);
            const float angle = RollingUtils::Angle(a, c);
            const engine::Vector3 dc = RollingUtils::Normalized(RollingUtils::ProjectOnPlane(c, fold.normal));
            // A food more than 90 degrees from the axis would land behind the tip when projected
            // onto the fold; the sign brings it back to the axis side.
            const float side = glm::dot(a, RollingUtils::ProjectOnPlane(c, n)) >= 0.0f ? 1.0f : -1.0f;
            // The cone speed turns an angle on the sheet into a turn about the axis: 30 degrees at
            // a speed of 6 is half a turn. A zero axis cannot be turned about, so it gives no
            // rotation.
            const engine::Quaternion q = glm::dot(axis, axis) > 0.0f
                                             ? engine::Quat::AngleAxis(turnSign * angle * data.coneAngleSpeed, axis)
                                             : engine::Quat::identity;
            const engine::Vector3 down = RollingUtils::Normalized(q * -n);
            const float rho = data.initRadius + d * data.radiusGrowth - height;
            // With no turn, down is the opposite of n and the two rho terms cancel, so the food
            // joins the flat sheet without a jump. For an axis lying in the surface, half a turn
            // makes them add: radius 0.3 and height 0.1 give rho 0.2 and a rise of 0.4.
            position = lifted + dc * d * side + n * rho + down * rho;
            if (pressurePoints) {
                engine::Vector3 push(0.0f), squeeze(1.0f);
                for (const auto& pp : *pressurePoints) {
                    const engine::Vector3 f = RollingUtils::Project(position - pp.closestPointOnRollPlane, axis);
                    const float fl = glm::length(f);
                    const float limit = pp.pressure *
                                        CurveAt(&curve_groups::RollTool::ingredientPressureMoveCurve, fl / 0.2f, 0.0f) *
                                        CurveAt(&curve_groups::RollTool::ingredientPressureLerpInCurve,
                                                (fold.GetDistanceToPoint(s) - 0.2f) / 0.2f, 0.0f) *
                                        0.2f;
                    // The push is the offset along the axis, cut to the limit: with a limit of
                    // 0.05, an offset of 0.1 moves the food 0.05 and one of 0.03 moves it 0.03.
                    // The length test also keeps a zero offset out of the division.
                    push += fl * fl > limit * limit && fl > 0.0f ? f / fl * limit : f;
                    const float z = engine::Mathf::Clamp01(pp.pullMod * pp.timeMod);
                    // Blends from no change to the food's current scale by the strength of the
                    // press: a component of 0.85 at half strength gives 0.925. Several fingers
                    // multiply.
                    squeeze *= engine::Vector3(1.0f) + (scale - engine::Vector3(1.0f)) * z;
                }
                // Applied after the loop, so that all fingers measure from the same position and
                // blend toward the same scale, whatever their order.
                position += push;
                scale *= squeeze;
            }
            rotation = q * rot;
        }
        t->SetLocalPosition(position);
        t->SetLocalRotation(rotation);
        t->SetLocalScale(scale);
    }
}

// Places foods at saved world positions and turns them on from their current rotation, so a second
// call turns them again. The positions are matched by index, and entries without a partner are
// left out.
void RollingConeIngredientsSubComponent::RePivotIngredients(std::vector<RollIngredient>& rollIngredients,
                                                            const std::vector<engine::Vector3>& worldPositions,
                                                            const engine::Quaternion& rotation) const {
    const size_t count = std::min(rollIngredients.size(), worldPositions.size());
    for (size_t i = 0; i < count; ++i) {
        auto t = rollIngredients[i].food ? rollIngredients[i].food->transform() : nullptr;
        if (t) t->SetPositionAndRotation(worldPositions[i], rotation * t->rotation());
    }
}

std::vector<engine::Vector3> RollingConeIngredientsSubComponent::GetIngredientsWorldPositions(
    const std::vector<RollIngredient>& rollIngredients) const {
    std::vector<engine::Vector3> out;
    out.reserve(rollIngredients.size());
    for (const auto& ingredient : rollIngredients) {
        auto t = ingredient.food ? ingredient.food->transform() : nullptr;
        // A food without a transform still takes a slot, which keeps the indices in step;
        // RePivotIngredients skips that food, so the zero is not used as a position there.
        out.push_back(t ? t->position() : engine::Vector3(0.0f));
    }
    return out;
}

} // namespace Maroki
