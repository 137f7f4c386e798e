// What the straight roll (CylinderRollShape) and the hand roll (ConeRollShape) share: the roll-tool
// curves they read and the pressing fingers taken onto the roll.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurveHubLayout.h"
#include "games/sushi/tools/rolling/RollingDataContainer.h"
#include "games/sushi/tools/rolling/RollingPressurePoint.h"

#include "engine/core/Math.h"

#include <vector>

namespace Maroki {

class GAMES_SUSHI_API RollShapeCommon {
public:
    const curve_groups::RollTool* curves() const { return _curves; }

protected:
    // The named roll-tool curve at t (0 without curves or keys).
    float Curve(const engine::AnimationCurve curve_groups::RollTool::*curve, float t) const;
    // Each pressing finger (up to the limit) taken into the roll's box, onto the fold rollPlane and
    // out to the roll's surface there, whose radius is baseRadius and grows by radiusGrowth with
    // the distance from tip; with its pull (how far the finger is from the fold) and the pulse of
    // its press.
    void TakePressurePoints(const RollingDataContainer& rollingData, const engine::Plane& rollPlane,
                            const engine::Vector3& tip, float baseRadius, float radiusGrowth,
                            std::vector<RollingPressurePoint>& pressurePoints) const;

    const curve_groups::RollTool* _curves = nullptr;
};

} // namespace Maroki
