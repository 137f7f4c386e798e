// What both roll shapes share (RollShapeCommon.h).
#include "games/sushi/tools/rolling/RollShapeCommon.h"

#include "games/sushi/tools/rolling/RollingUtils.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Maroki {

// Reads the shared curves and lays pressing fingers onto a roll for whichever shape derives from
// this class. The curve is named by member pointer, so the curve set is dereferenced once it is
// known to exist. A finger's recorded press position is left alone while its fold point, surface
// point, pull and pulse are rewritten from it on each call.
float RollShapeCommon::Curve(const engine::AnimationCurve curve_groups::RollTool::*curve, float t) const {
    return RollingUtils::CurveOr(_curves ? &(_curves->*curve) : nullptr, t, 0.0f);
}

void RollShapeCommon::TakePressurePoints(const RollingDataContainer& rollingData, const engine::Plane& rollPlane,
                                         const engine::Vector3& tip, float baseRadius, float radiusGrowth,
                                         std::vector<RollingPressurePoint>& pressurePoints) const {
    const auto& root = rollingData.rollingRoot;
    if (!root) return;
    const engine::Vector3 n = rollingData.surfaceLocalPlane.normal;
    const float now = engine::Time::time();
    // Points past the limit keep the values they had.
    const size_t count = std::min<size_t>(pressurePoints.size(), RollingUtils::PRESSURE_POINT_NUMMER_LIMIT);
    for (size_t i = 0; i < count; ++i) {
        auto& pp = pressurePoints[i];
        const engine::Vector3 world = root->TransformPoint(pp.localPressurePoint);
        // The bounds are compared in world space, so the point leaves the root's space for the
        // clamp and returns afterwards.
        const engine::Vector3 inBox = glm::clamp(world, rollingData.rollBounds.min(), rollingData.rollBounds.max());
        const engine::Vector3 q = root->InverseTransformPoint(inBox);
        pp.closestPointOnRollPlane = RollingUtils::ClosestPointOnPlane(rollPlane, q);
        // With base radius 0.1, growth 0.2 and a tip distance of 0.5, the point sits 0.2 out along
        // the normal; zero growth gives the same radius everywhere.
        pp.projectedPos = pp.closestPointOnRollPlane +
                          n * (baseRadius + glm::length(tip - pp.closestPointOnRollPlane) * radiusGrowth);
        // Measured from the unclamped finger: 0.25 away gives 0.5, and 0.5 or more gives 1.
        pp.pullMod = std::min(2.0f * glm::length(pp.localPressurePoint - pp.closestPointOnRollPlane), 1.0f);
        // Needs pullMod from the step before: the pulse runs at 0.8 of clock speed with no pull,
        // 1.4 at half and 2.0 at full.
        pp.timeMod =
            Curve(&curve_groups::RollTool::pressureLoop, now * (0.8f + 1.2f * engine::Mathf::Clamp01(pp.pullMod)));
    }
}

} // namespace Maroki
