// The sheets bent around a straight roll (RollingCylinderMeshSubComponent.h).
#include "games/sushi/tools/rolling/RollingCylinderMeshSubComponent.h"

#include "games/sushi/tools/rolling/RollingMeshBend.h"
#include "games/sushi/tools/rolling/RollingUtils.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Maroki {
namespace {

// The straight roll's winding: a point as far past the fold as one circumference has gone round
// once, the radius eased by the distance from the start line.
class CylinderWinding final : public RollWinding {
public:
    // The shape is held by reference and the root by plain pointer, so a winding must not outlive
    // either. BakeTurn uses the root unchecked; RollMeshes has turned a missing one away before.
    CylinderWinding(const RollingDataContainer& rollingData, const CylinderRollShapeData& shape,
                    const curve_groups::RollTool* curves)
        : _shape(shape), _n(rollingData.surfaceLocalPlane.normal), _surface(rollingData.surfaceLocalPlane),
          _root(rollingData.rollingRoot.get()),
          _radiusModifier(curves ? &curves->cylinderRollRadiusModifier : nullptr) {}

    // Takes and returns root-space points. The point is moved back to the fold's plane, lifted to
    // the roll's centre height, then set out from there along the turned downward direction. With
    // radius 1, height 0 and no easing, a point at the fold stays at height 0, and one half a
    // circumference past it lands at height 2, the top of the roll.
    RollWoundVertex Wind(const engine::Vector3& p) const override {
        const float c = _shape.rollingLocalCircumference;
        const float r = _shape.rollingLocalRadius();
        const engine::Vector3& a = _shape.rollingLocalAxis;
        const engine::Vector3& o = _shape.centerLocalPos;
        const engine::Plane& rollPlane = _shape.rollingLocalPlane;
        const float delta = rollPlane.GetDistanceToPoint(p);
        // Divides by the circumference, which RollMeshes has checked to be positive and finite.
        // With a circumference of 4, a point 1 past the fold makes a quarter turn.
        const float turns = std::fabs(delta) / c;
        RollWoundVertex w;
        // An axis of zero length gives no direction to turn about, so the point is left unturned.
        w.turn = glm::dot(a, a) > 0.0f ? engine::Quat::AngleAxis(turns * RollingUtils::TOTAL_REVOLUTION, a)
                                       : engine::Quat::identity;
        // The height over the mat, signed: a sheet's lower half lies below the mat's plane and winds
        // outside it, so the bottom sheet stays the roll's outer skin under the sheets laid on it.
        const float h = _surface.GetDistanceToPoint(p);
        // From DISTANCE_DIVIDER onward the curve's value at 1 holds. A factor of 0.5 halves the
        // radius there; without a curve it is 1.
        const float k = RollingUtils::CurveOr(
            _radiusModifier,
            std::min(std::fabs(_shape.startLocalPlane.GetDistanceToPoint(p)) / RollingUtils::DISTANCE_DIVIDER, 1.0f),
            1.0f);
        const engine::Vector3 u = RollingUtils::Normalized(w.turn * -_n);
        w.position = (p - delta * rollPlane.normal) + _n * (r - h) + u * (r * k - h);
        // How far out from the centre the point lies; Press uses it to weaken the dent toward the
        // middle.
        w.depth = r * k - h;
        w.radius = r;
        w.axisPoint = o + RollingUtils::Project(w.position - o, a);
        return w;
    }

    // Picks the root's forward or its reverse, whichever is nearer the roll normal, so the turn is
    // never more than a right angle. It reads the layer's pose and must run before RestLayer.
    engine::Quaternion BakeTurn(const engine::Transform& layer, const engine::Vector3& worldRollNormal) const override {
        const engine::Vector3 layerRollNormal = layer.InverseTransformDirection(worldRollNormal);
        const engine::Vector3 forward = _root->forward();
        const engine::Vector3 target =
            RollingUtils::Angle(forward, worldRollNormal) <= RollingUtils::Angle(-forward, worldRollNormal) ? forward
                                                                                                            : -forward;
        const engine::Vector3 layerTarget = layer.InverseTransformDirection(target);
        return engine::Quat::FromToRotation(engine::Vec3::up, layer.up()) *
               engine::Quat::FromToRotation(layerRollNormal, layerTarget);
    }

    void RestLayer(engine::Transform& layer) const override { layer.SetRotation(engine::Quat::identity); }

private:
    const CylinderRollShapeData& _shape;
    engine::Vector3 _n;
    engine::Plane _surface;
    const engine::Transform* _root;
    const engine::AnimationCurve* _radiusModifier;
};

} // namespace

// Along the roll, up, and in the rolling direction: pressed, it grows longer by a tenth and
// thinner by a twentieth each way, which nearly keeps its volume (1.1 * 0.95 * 0.95 = 0.993).
const engine::Vector3 RollingCylinderMeshSubComponent::SQUEEZE_SCALE{1.1f, 0.95f, 0.95f};

void RollingCylinderMeshSubComponent::RollMeshes(RollingDataContainer& rollingData, const CylinderRollShapeData& shape,
                                                 const std::vector<RollingBuldge>& /*buldges*/,
                                                 const std::vector<RollingPressurePoint>* pressurePoints,
                                                 const engine::Vector3& offset, bool bake) const {
    const float c = shape.rollingLocalCircumference;
    // Written as !(c > 0) so that a NaN is turned away too. The return comes before baking, so the
    // sheets also keep their poses.
    if (!rollingData.rollingRoot || !(c > 0.0f) || !std::isfinite(c)) return;
    const RollingMeshBend bend(rollingData, shape.rollingLocalDirection, shape.centerLocalPos, SQUEEZE_SCALE,
                               pressurePoints, curves);
    bend.BendLayers(rollingData, shape.rollingLocalPlane, shape.behindRollingPlane, offset, bake,
                    CylinderWinding(rollingData, shape, curves));
}

} // namespace Maroki
