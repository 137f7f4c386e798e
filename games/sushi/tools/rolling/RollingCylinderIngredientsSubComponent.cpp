// Foods carried along with a straight roll (RollingCylinderIngredientsSubComponent.h).
#include "games/sushi/tools/rolling/RollingCylinderIngredientsSubComponent.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/tools/rolling/RollingUtils.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

// Carries foods around a straight roll by computing a fresh local pose for each from its original
// transform. RollIngredients first updates the alignment progress, then derives position, rotation
// and scale from it, and finally wraps foods behind the fold and lets pressing fingers shift them.
// Progress and the chosen facing are kept on the ingredient between calls, so those two carry over
// while the pose itself does not build up.
void RollingCylinderIngredientsSubComponent::SetAlignAnimationTime(const RollingDataContainer&,
                                                                   const CylinderRollShapeData& data,
                                                                   RollIngredient& ingredient, float deltaTime) const {
    const engine::Vector3 o = ingredient.origTransform.position;
    const float d = std::fabs(data.startLocalPlane.GetDistanceToPoint(o));
    const float f = data.rollingLocalPlane.GetDistanceToPoint(o);
    // Progress is the share of the way from the start line that the fold has covered: a food 0.8
    // from the start with 0.2 still to go is at 0.75. At or past the food it is 1.
    const float target = f <= 0.0f ? 1.0f : 1.0f - std::min(d > 0.0f ? f / d : 1.0f, 1.0f);
    // Close to the start line the ratio would swing from 0 to 1 within a tiny movement, so those
    // foods are animated over time instead.
    if (d > 0.2f) {
        ingredient.alignAnimationTime = target;
        return;
    }
    const float step = deltaTime / RollingUtils::INGREDIENT_ALIGN_ANIMATION_TIME;
    // Moves forward or back by the frame's share of the animation time, so a reversed roll plays
    // the alignment backwards.
    ingredient.alignAnimationTime =
        engine::Mathf::Clamp01(ingredient.alignAnimationTime + (target > 0.0f ? step : -step));
}

// Draws a food lying beyond the roll's reach inward, blending by the alignment curve; one within
// reach stays where it was laid.
engine::Vector3 RollingCylinderIngredientsSubComponent::GetSuckedInPosition(const RollingDataContainer& rollingData,
                                                                            const CylinderRollShapeData& data,
                                                                            const RollIngredient& ingredient) const {
    const engine::Vector3 o = ingredient.origTransform.position;
    const engine::Vector3 ext = FoodExtents(ingredient);
    const float m = std::max({ext.x, ext.y, 2.0f * ext.z});
    // The food's size is taken off the reach so that its edge, not just its centre, stays inside.
    // The floor of 0 covers foods larger than the roll.
    const float limit = std::max(0.0f, RollingUtils::INGREDIENT_BOUNDS_LIMIT * rollingData.rollBounds.extents.x - m);
    if (glm::length(o) <= limit) return o;
    const engine::Vector3 n = rollingData.surfaceLocalPlane.normal;
    const float r = data.rollingLocalRadius();
    // The target lies at the reach measured from a point one radius above the surface, so foods
    // are drawn toward the roll's axis height and not along the sheet.
    const engine::Vector3 target = n * r + limit * RollingUtils::Normalized(o - n * r);
    const float t = engine::Mathf::Clamp01(
        CurveAt(&curve_groups::RollTool::ingredientAlignCylinderCurve, ingredient.alignAnimationTime, 0.0f));
    return glm::mix(o, target, t);
}

// Turns the longer flat side along the roll's axis. It writes to the ingredient as well as
// returning the rotation.
engine::Quaternion RollingCylinderIngredientsSubComponent::GetRotation(const RollingDataContainer&,
                                                                       const CylinderRollShapeData& data,
                                                                       RollIngredient& ingredient) const {
    const engine::Quaternion start = ingredient.origTransform.rotation;
    const engine::Vector3 ext = FoodExtents(ingredient);
    const float larger = std::max(ext.x, ext.y), smaller = std::min(ext.x, ext.y);
    const float r = data.rollingLocalRadius();
    // A food that is nearly square and smaller than the radius fits as it lies: 0.22 by 0.2 in a
    // roll of radius 0.3 is not turned.
    if (larger < 1.2f * smaller && larger < r) return start;
    const engine::Vector3 a = data.rollingLocalAxis;
    const engine::Vector3 v = start * (ext.x > ext.y ? engine::Vec3::right : engine::Vec3::up);
    // Zero means not yet chosen. The nearer end of the axis is picked once and remembered, so the
    // food cannot flip over halfway when the axis moves.
    if (ingredient.rollAlignDirection == 0.0f)
        ingredient.rollAlignDirection = RollingUtils::Angle(v, a) < RollingUtils::Angle(v, -a) ? 1.0f : -1.0f;
    if (!(glm::dot(a, a) > 0.0f)) return start;
    const engine::Quaternion aligned = engine::Quat::FromToRotation(v, a * ingredient.rollAlignDirection) * start;
    const float t = CurveAt(&curve_groups::RollTool::ingredientAlignCylinderCurve, ingredient.alignAnimationTime, 0.0f);
    return glm::normalize(glm::slerp(start, aligned, engine::Mathf::Clamp01(t)));
}

engine::Vector3 RollingCylinderIngredientsSubComponent::GetScale(const RollingDataContainer&,
                                                                 const CylinderRollShapeData& data,
                                                                 const RollIngredient& ingredient) const {
    const engine::Vector3 start = ingredient.origTransform.localScale;
    const engine::Vector3 ext = FoodExtents(ingredient);
    float sorted[3] = {ext.x, ext.y, ext.z};
    std::sort(sorted, sorted + 3, [](float x, float y) { return x > y; });
    const float e1 = sorted[0], e2 = sorted[1];
    const float r = data.rollingLocalRadius();
    const float time = ingredient.alignAnimationTime;
    // Compact foods that fit shrink evenly, down to 0.85 at full alignment. The others go on to be
    // stretched and thinned separately.
    if (e2 > 0.0f && e1 / e2 < 1.2f && r > e1) {
        const float t =
            engine::Mathf::Clamp01(CurveAt(&curve_groups::RollTool::ingredientAlignCylinderCurve, time, 0.0f));
        return start * (1.0f - 0.15f * t);
    }
    const engine::Vector2 xy = curves ? curves->ingredientAlignScaleCurve.Evaluate(time) : engine::Vector2(0.0f);
    const float longFactor = 1.0f + 0.2f * engine::Mathf::Clamp01(xy.x);
    // The thinning makes the second largest extent fit the radius: 0.2 in a radius of 0.1 gives
    // 0.85 * 0.5 = 0.425 at full curve value. The ratio is capped at 1, so a thin food is not
    // thickened to fill the roll.
    const float cross =
        1.0f + engine::Mathf::Clamp01(xy.y) * (0.85f * std::min(e2 > 0.0f ? r / e2 : 1.0f, 1.0f) - 1.0f);
    const engine::Vector3 factors =
        ext.x >= ext.y ? engine::Vector3(longFactor, cross, cross) : engine::Vector3(cross, longFactor, cross);
    return factors * start;
}

void RollingCylinderIngredientsSubComponent::RollIngredients(
    const RollingDataContainer& rollingData, const CylinderRollShapeData& data,
    std::vector<RollIngredient>& rollIngredients, const std::vector<RollingPressurePoint>* pressurePoints) const {
    const float c = data.rollingLocalCircumference;
    // The circumference divides the distance below. The negated test also turns away a NaN, and an
    // infinite value is refused separately.
    if (!(c > 0.0f) || !std::isfinite(c)) return;
    const float r = data.rollingLocalRadius();
    const engine::Vector3 n = rollingData.surfaceLocalPlane.normal;
    const engine::Vector3 a = data.rollingLocalAxis;
    const engine::Plane& rollPlane = data.rollingLocalPlane;
    const float deltaTime = engine::Time::deltaTime();
    for (auto& ingredient : rollIngredients) {
        auto t = ingredient.food ? ingredient.food->transform() : nullptr;
        if (!t) continue;
        SetAlignAnimationTime(rollingData, data, ingredient, deltaTime);
        const engine::Vector3 s = GetSuckedInPosition(rollingData, data, ingredient);
        const engine::Quaternion q = GetRotation(rollingData, data, ingredient);
        engine::Vector3 k = GetScale(rollingData, data, ingredient);
        engine::Vector3 position = s;
        engine::Quaternion rotation = q;
        if (RollingUtils::SameSide(rollPlane, s, data.behindRollingPlane)) {
            const float delta = rollPlane.GetDistanceToPoint(s);
            // Distance behind the fold becomes turn as if the sheet were wound up: a quarter of
            // the circumference is a quarter of a revolution.
            const engine::Quaternion qr =
                glm::dot(a, a) > 0.0f
                    ? engine::Quat::AngleAxis(std::fabs(delta) / c * RollingUtils::TOTAL_REVOLUTION, a)
                    : engine::Quat::identity;
            const engine::Vector3 u = RollingUtils::Normalized(qr * -n);
            const float h = std::fabs(rollingData.surfaceLocalPlane.GetDistanceToPoint(s));
            // The food is moved back to the fold and then out around the axis. With no turn, n and
            // u cancel and it stays on the sheet; after half a turn, radius 0.3 and height 0.1
            // raise it by 0.4.
            position = (s - delta * rollPlane.normal) + (n + u) * (r - h);
            rotation = qr * q;
            if (pressurePoints) {
                engine::Vector3 push(0.0f), scale(1.0f);
                for (const auto& pp : *pressurePoints) {
                    const engine::Vector3 w = RollingUtils::Project(position - pp.closestPointOnRollPlane, a);
                    const float wl = glm::length(w);
                    const float most = pp.pressure * 0.2f *
                                       CurveAt(&curve_groups::RollTool::ingredientPressureMoveCurve, wl / 0.2f, 0.0f) *
                                       CurveAt(&curve_groups::RollTool::ingredientPressureLerpInCurve,
                                               (std::fabs(delta) - 0.2f) / 0.2f, 0.0f);
                    // A negative limit counts as 0, so a curve below zero gives no push instead of
                    // a reversed one. A longer offset is cut to the limit with its direction kept.
                    push += wl > std::max(most, 0.0f) && wl > 0.0f ? w / wl * std::max(most, 0.0f) : w;
                    const float z = engine::Mathf::Clamp01(pp.pullMod * pp.timeMod);
                    // A finger without pull or pulse leaves the scale alone; a full press
                    // multiplies by the food's scale once more.
                    scale *= glm::mix(engine::Vector3(1.0f), k, z);
                }
                // Added after the loop, so one finger's push does not change the distance the next
                // one measures.
                position += push;
                k *= scale;
            }
        }
        // Foods not yet behind the fold are written too, which shows their drawing in and turning
        // before they wrap.
        t->SetLocalPosition(position);
        t->SetLocalRotation(rotation);
        t->SetLocalScale(k);
    }
}

} // namespace Maroki
