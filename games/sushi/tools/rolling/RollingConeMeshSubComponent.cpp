// The sheets bent around a hand roll's cone (RollingConeMeshSubComponent.h).
#include "games/sushi/tools/rolling/RollingConeMeshSubComponent.h"

#include "games/sushi/tools/rolling/RollingMeshBend.h"
#include "games/sushi/tools/rolling/RollingUtils.h"

#include "engine/core/Transform.h"

namespace Maroki {
namespace {

// The hand roll's winding: a point carried onto the cone at its distance from the tip (the cone's
// radius growing with that distance) and turned about the cone's axis by its angle from the axis.
class ConeWinding final : public RollWinding {
public:
    // Captures what stays the same for all points of one bend. The shape and root are referred to,
    // not owned, so both must outlive this object.
    ConeWinding(const RollingDataContainer& rollingData, const ConeRollShapeData& shape)
        : _shape(shape), _n(rollingData.surfaceLocalPlane.normal), _surface(rollingData.surfaceLocalPlane),
          _a2(RollingUtils::ProjectOnPlane(shape.rollingLocalAxis, _n)),
          _turnSign(shape.rollingDirection == RollingDirection::CouterClockwise ? 1.0f : -1.0f),
          _turnable(glm::dot(shape.rollingLocalAxis, shape.rollingLocalAxis) > 0.0f),
          _root(rollingData.rollingRoot.get()), _restRotation(glm::inverse(rollingData.origPosRot.rotation)) {}

    // Maps one flat point, given in the roll's local space, to its wound position, together with
    // the turn, radius, axis point and depth that go with it.
    RollWoundVertex Wind(const engine::Vector3& p) const override {
        const engine::Plane& rollPlane = _shape.rollingLocalPlane;
        const float hs = _surface.GetDistanceToPoint(p);
        const engine::Vector3 lifted = _shape.coneCenterLocalPos + _n * hs;
        const engine::Vector3 d = p - lifted;
        const float l = glm::length(d);
        // This angle alone decides how far the point has wound; its distance from the tip decides
        // the radius.
        const float theta = RollingUtils::Angle(d, _a2);
        RollWoundVertex w;
        w.turn = _turnable ? engine::Quat::AngleAxis(_turnSign * _shape.coneAngleSpeed * theta, _shape.rollingLocalAxis)
                           : engine::Quat::identity;
        const engine::Vector3 u = RollingUtils::Normalized(w.turn * -_n);
        // Points more than 90 degrees from the projected axis would fall behind the tip once
        // projected onto the fold, so their direction is reversed.
        const float side = glm::dot(RollingUtils::ProjectOnPlane(d, _n), _a2) >= 0.0f ? 1.0f : -1.0f;
        const engine::Vector3 base =
            lifted + side * l * RollingUtils::Normalized(RollingUtils::ProjectOnPlane(d, rollPlane.normal));
        w.radius = _shape.initRadius + _shape.radiusGrowth * l;
        // At zero turn u is the opposite of the normal and the two offsets cancel, which keeps the
        // wound part joined to the flat part at the fold. With radius 0.2 and height 0.05, half a
        // turn about an axis in the surface raises the point by 0.3.
        w.position = base + _n * (w.radius - hs) + u * (w.radius - hs);
        w.axisPoint = base + _n * w.radius;
        // Points higher above the surface wind closer in: at radius 0.2, a height of 0.05 leaves
        // 0.15.
        w.depth = w.radius - hs;
        return w;
    }

    // Both directions are first brought into the layer's own space. The root is used unchecked
    // here because RollMeshes returns early without one.
    engine::Quaternion BakeTurn(const engine::Transform& layer, const engine::Vector3& worldRollNormal) const override {
        const engine::Vector3 layerRollNormal = layer.InverseTransformDirection(worldRollNormal);
        const engine::Vector3 layerTarget = layer.InverseTransformDirection(_root->forward() * _turnSign);
        // The right-hand factor acts first: the roll normal is turned to its target, then up is
        // turned to the layer's up.
        engine::Quaternion b = engine::Quat::FromToRotation(engine::Vec3::up, layer.up()) *
                               engine::Quat::FromToRotation(layerRollNormal, layerTarget);
        // Opposite directions leave the axis of a half turn open, so this case adds a fixed half
        // turn about up.
        if (RollingUtils::Angle(layerRollNormal, layerTarget) >= 180.0f)
            b = engine::Quat::AngleAxis(180.0f, engine::Vec3::up) * b;
        return b;
    }

    // Set outright from the inverse of the roll's starting rotation, so calling it again changes
    // nothing.
    void RestLayer(engine::Transform& layer) const override { layer.SetLocalRotation(_restRotation); }

private:
    const ConeRollShapeData& _shape;
    engine::Vector3 _n;
    engine::Plane _surface;
    // Must stay declared after _n: members are initialised in declaration order and this one is
    // computed from _n.
    engine::Vector3 _a2;
    float _turnSign;
    bool _turnable;
    const engine::Transform* _root;
    engine::Quaternion _restRotation;
};

} // namespace

// Longer in x and thinner in y and z, with the volume nearly kept: 1.15 * 0.93 * 0.93 is about
// 0.995.
const engine::Vector3 RollingConeMeshSubComponent::SQUEEZE_SCALE{1.15f, 0.93f, 0.93f};

void RollingConeMeshSubComponent::RollMeshes(RollingDataContainer& rollingData, const ConeRollShapeData& shape,
                                             const std::vector<RollingBuldge>& /*buldges*/,
                                             const std::vector<RollingPressurePoint>* pressurePoints,
                                             const engine::Vector3& offset, bool bake) const {
    // This guard has to come before the winding is built, which takes the root's pointer and
    // treats any direction other than counter-clockwise as clockwise.
    if (!rollingData.rollingRoot || shape.rollingDirection == RollingDirection::None) return;
    const RollingMeshBend bend(rollingData, shape.rollingLocalDirection, shape.centerLocalPos, SQUEEZE_SCALE,
                               pressurePoints, curves);
    // The winding is a temporary that lives until BendLayers returns, long enough for the
    // references it holds.
    bend.BendLayers(rollingData, shape.rollingLocalPlane, shape.behindRollingPlane, offset, bake,
                    ConeWinding(rollingData, shape));
}

} // namespace Maroki
