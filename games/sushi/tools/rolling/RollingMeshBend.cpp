// The walk both bends of the roll mat's sheets share (RollingMeshBend.h).
#include "games/sushi/tools/rolling/RollingMeshBend.h"

#include "games/sushi/tools/rolling/RollingUtils.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>
#include <cmath>

namespace Maroki {
namespace {

// A scaling by s along the frame's axes about the point.
engine::Matrix4x4 RollBendScaleAbout(const engine::Vector3& point, const engine::Quaternion& frame,
                                     const engine::Vector3& s) {
    // Read from the right: the point goes to the origin, the frame is undone, the scale applied,
    // then both are put back. The point itself stays fixed. About (2, 0, 0) with an identity frame
    // and 1.1 along x, x = 3 becomes 3.1.
    return glm::translate(engine::Matrix4x4(1.0f), point) * glm::mat4_cast(frame) *
           glm::scale(engine::Matrix4x4(1.0f), s) * glm::mat4_cast(glm::inverse(frame)) *
           glm::translate(engine::Matrix4x4(1.0f), -point);
}

} // namespace

// Works out once what is the same for every vertex, so that Press only applies it. The pressure
// points and the falloff curve are kept as pointers and must outlive the bend.
RollingMeshBend::RollingMeshBend(const RollingDataContainer& rollingData, const engine::Vector3& rollingDirection,
                                 const engine::Vector3& clickCentre, const engine::Vector3& squeezeScale,
                                 const std::vector<RollingPressurePoint>* pressurePoints,
                                 const curve_groups::RollTool* curves)
    : _pressurePoints(pressurePoints) {
    using engine::Vector3;
    const Vector3 n = rollingData.surfaceLocalPlane.normal;
    // The rolling frame; a roll without a direction has none to squeeze along.
    const Vector3 dir = RollingUtils::Normalized(rollingDirection);
    // A direction that is zero or runs along the normal cannot span a frame with it, so the
    // identity stands in.
    const engine::Quaternion frame = glm::dot(dir, dir) > 0.0f && glm::length(glm::cross(dir, n)) > 1e-6f
                                         ? engine::Quat::LookRotation(dir, n)
                                         : engine::Quat::identity;

    // Zero without a list, which is what keeps Press from reading through a null pointer.
    _pointCount =
        pressurePoints ? std::min<size_t>(pressurePoints->size(), RollingUtils::PRESSURE_POINT_NUMMER_LIMIT) : 0;
    for (size_t i = 0; i < _pointCount; ++i) {
        const auto& pp = (*pressurePoints)[i];
        const float m = pp.pullMod * pp.timeMod;
        // At pressure 0 the scale is 1. At full pressure a factor of 0.95 gives 0.95 with m = 0
        // and 0.95 * 0.95 = 0.9025 with m = 1.
        const Vector3 s =
            Vector3(1.0f) + pp.pressure * (squeezeScale * (Vector3(1.0f) + (squeezeScale - 1.0f) * m) - Vector3(1.0f));
        _squeeze = RollBendScaleAbout(pp.projectedPos, frame, s);
    }

    const float clickTime = rollingData.clickFinnishTime;
    const float g = engine::Mathf::Clamp01(
        RollingUtils::CurveOr(curves ? &curves->rollClickFinnishedScaleCurve : nullptr, clickTime, 0.0f));
    const Vector3 clickScale = Vector3(1.0f) + (squeezeScale - 1.0f) * g;
    // Turns only the axes the click squashes along, not the roll itself: the scaling undoes its
    // frame again, so at scale 1 the angle has no effect.
    const float clickDegrees =
        RollingUtils::CurveOr(curves ? &curves->rollClickFinnishedRotationCurve : nullptr, clickTime, 0.0f);
    const engine::Quaternion clickFrame =
        (glm::dot(n, n) > 0.0f ? engine::Quat::AngleAxis(clickDegrees, n) : engine::Quat::identity) * frame;
    _click = RollBendScaleAbout(clickCentre, clickFrame, clickScale);
    _falloff = curves ? &curves->pressureScaleFalloff : nullptr;
}

// The order matters: the finger's dent first, then the squeeze blended in by distance from the
// fold, then the click over the whole result.
engine::Vector3 RollingMeshBend::Press(const RollWoundVertex& wound, float foldDistance) const {
    const engine::Vector3 p1 = wound.position;
    const float radial = glm::length(p1 - wound.axisPoint);
    // Outward from the axis; a point on the axis has no outward direction and is not dented.
    const engine::Vector3 rho = radial > 1e-5f ? (p1 - wound.axisPoint) / radial : engine::Vector3(0.0f);
    float dent = 0.0f;
    for (size_t i = 0; i < _pointCount; ++i) {
        const auto& pp = (*_pressurePoints)[i];
        // Measured from the axis point, so the roll dents evenly all the way round at that place.
        // A finger at PRESSURE_POINT_DISTANCE or farther has no effect.
        const float reach = engine::Mathf::Clamp01(RollingUtils::PRESSURE_POINT_DISTANCE -
                                                   glm::length(wound.axisPoint - pp.projectedPos));
        // The strongest finger counts, not the sum: 0.3 and 0.5 give 0.5.
        dent = std::max(dent, pp.pressure * reach * RollingUtils::PRESSURE_POINT_HEIGHT);
    }
    // The outer skin takes the full dent and a layer at half the radius takes half, so inner
    // layers are not pushed through the centre.
    engine::Vector3 p2 = wound.radius > 0.0f ? p1 - rho * dent * (wound.depth / wound.radius) : p1;
    if (_pointCount > 0) {
        // Without a falloff curve the weight is 0 and the squeeze drops out; the dent remains.
        const float w = engine::Mathf::Clamp01(RollingUtils::CurveOr(_falloff, std::fabs(foldDistance), 0.0f));
        p2 = glm::mix(p2, engine::MultiplyPoint3x4(_squeeze, p2), w);
    }
    return engine::MultiplyPoint3x4(_click, p2);
}

// Each sheet's vertices go into the root's space, are wound and pressed there, and come back into
// the sheet's own space. Only the buffers and the mesh are written, until baking also resets the
// sheet's pose.
void RollingMeshBend::BendLayers(RollingDataContainer& rollingData, const engine::Plane& rollPlane,
                                 const engine::Vector3& behindRollPlane, const engine::Vector3& offset, bool bake,
                                 const RollWinding& winding) const {
    using engine::Vector3;
    const auto& root = rollingData.rollingRoot;
    if (!root) return;
    const Vector3 worldRollNormal = root->TransformDirection(rollPlane.normal);

    const size_t layers = std::min(rollingData.meshFilters.size(), rollingData.meshesOrigValues.size());
    for (size_t li = 0; li < layers; ++li) {
        const auto& filter = rollingData.meshFilters[li];
        const MeshValues& values = rollingData.meshesOrigValues[li];
        // A sheet skipped here keeps its mesh and, when baking, its pose as well.
        if (!filter || !values.IsWhole()) continue;
        auto layer = filter->transform();
        engine::Ref<engine::Mesh> mesh = li < rollingData.meshes.size() ? rollingData.meshes[li] : nullptr;
        if (!mesh) mesh = filter->sharedMesh();
        if (!layer || !mesh) continue;

        // Turned as a direction, so neither the root's nor the sheet's scale changes the offset's
        // length.
        const Vector3 off = layer->InverseTransformDirection(root->TransformDirection(offset));
        const engine::Matrix4x4 toRoot = root->worldToLocalMatrix() * layer->localToWorldMatrix();
        // Baking sets the sheet's local scale to one afterwards, so the way back leaves that scale
        // out and the wound vertices carry it themselves.
        const engine::Matrix4x4 layerWorldToLocal =
            bake ? glm::inverse(engine::TRS(layer->position(), layer->rotation(), engine::Vec3::one))
                 : layer->worldToLocalMatrix();
        const engine::Matrix4x4 fromRoot = layerWorldToLocal * root->localToWorldMatrix();

        const auto& flat = *values.vertices;
        const auto& flatNormals = *values.normals;
        auto& out = *values.verteciesBuffer;
        auto& outNormals = *values.normalsBuffer;
        for (size_t vi = 0; vi < flat.size(); ++vi) {
            const Vector3 v = flat[vi];
            const Vector3 p = engine::MultiplyPoint3x4(toRoot, v);
            Vector3 vertex = v;
            outNormals[vi] = flatNormals[vi];
            // The side is judged by a reference point behind the fold, so it does not matter which
            // way the plane's normal faces.
            if (RollingUtils::SameSide(rollPlane, p, behindRollPlane)) {
                const RollWoundVertex wound = winding.Wind(p);
                outNormals[vi] = wound.turn * flatNormals[vi];
                vertex = engine::MultiplyPoint3x4(fromRoot, Press(wound, rollPlane.GetDistanceToPoint(p)));
            }
            out[vi] = vertex - off;
        }

        if (bake) {
            const engine::Quaternion b = winding.BakeTurn(*layer, worldRollNormal);
            const Vector3 restPosition =
                li < rollingData.meshesOrigPosRot.size() ? rollingData.meshesOrigPosRot[li].position : Vector3(0.0f);
            // The rest position is added before the turn, because the sheet's own position is
            // about to become zero; added afterwards it would not be turned along. A sheet without
            // a stored pose counts as resting at zero.
            for (auto& entry : out) entry = b * (entry + restPosition);
            // The normals turn with the vertices, or a baked sheet would face where its object
            // faced before its pose was reset.
            for (auto& normal : outNormals) normal = b * normal;
        }

        mesh->SetVertices(out);
        mesh->SetNormals(outNormals);
        // The bent sheet fills a different box from the flat one, and stale bounds could have it
        // culled while in view.
        mesh->RecalculateBounds();

        // Comes last, since the matrices, the offset and BakeTurn all read the pose cleared here.
        // Another bend would start from the cleared pose, so baking belongs at the end of a roll.
        if (bake) {
            winding.RestLayer(*layer);
            layer->SetLocalPosition(engine::Vec3::zero);
            layer->SetLocalScale(engine::Vec3::one);
        }
    }
}

} // namespace Maroki
