// The sheets bent around a hand roll's cone (RollingConeMeshSubComponent.h).
#include "games/sushi/tools/rolling/RollingConeMeshSubComponent.h"

#include "games/sushi/tools/rolling/RollingUtils.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>
#include <cmath>

namespace Maroki {
namespace {

float ConeMeshCurve(const engine::AnimationCurve* c, float t, float whenMissing) {
    return c && !c->keys().empty() ? c->Evaluate(t) : whenMissing;
}

// A scaling by s along the frame's axes about the point.
engine::Matrix4x4 ConeMeshScaleAbout(const engine::Vector3& point, const engine::Quaternion& frame,
                                     const engine::Vector3& s) {
    return glm::translate(engine::Matrix4x4(1.0f), point) * glm::mat4_cast(frame) *
           glm::scale(engine::Matrix4x4(1.0f), s) * glm::mat4_cast(glm::inverse(frame)) *
           glm::translate(engine::Matrix4x4(1.0f), -point);
}

} // namespace

const engine::Vector3 RollingConeMeshSubComponent::SQUEEZE_SCALE{1.15f, 0.93f, 0.93f};

void RollingConeMeshSubComponent::RollMeshes(RollingDataContainer& rollingData, const ConeRollShapeData& shape,
                                             const std::vector<RollingBuldge>& /*buldges*/,
                                             const std::vector<RollingPressurePoint>* pressurePoints,
                                             const engine::Vector3& offset, bool bake) const {
    using engine::Vector3;
    const auto& root = rollingData.rollingRoot;
    if (!root || shape.rollingDirection == RollingDirection::None) return;
    const Vector3 n = rollingData.surfaceLocalPlane.normal;
    const Vector3 axis = shape.rollingLocalAxis;
    const Vector3 tip = shape.coneCenterLocalPos;
    const engine::Plane& rollPlane = shape.rollingLocalPlane;
    const Vector3 a2 = RollingUtils::ProjectOnPlane(axis, n);
    const float turnSign = shape.rollingDirection == RollingDirection::CouterClockwise ? 1.0f : -1.0f;

    const Vector3 dir = RollingUtils::Normalized(shape.rollingLocalDirection);
    const engine::Quaternion frame = glm::dot(dir, dir) > 0.0f && glm::length(glm::cross(dir, n)) > 1e-6f
                                         ? engine::Quat::LookRotation(dir, n)
                                         : engine::Quat::identity;

    const size_t pointCount =
        pressurePoints ? std::min<size_t>(pressurePoints->size(), RollingUtils::PRESSURE_POINT_NUMMER_LIMIT) : 0;
    engine::Matrix4x4 squeeze(1.0f);
    for (size_t i = 0; i < pointCount; ++i) {
        const auto& pp = (*pressurePoints)[i];
        const float m = pp.pullMod * pp.timeMod;
        const Vector3 s = Vector3(1.0f) +
                          pp.pressure * (SQUEEZE_SCALE * (Vector3(1.0f) + (SQUEEZE_SCALE - 1.0f) * m) - Vector3(1.0f));
        squeeze = ConeMeshScaleAbout(pp.projectedPos, frame, s);
    }
    const bool squeezing = pointCount > 0;

    const float clickTime = rollingData.clickFinnishTime;
    const float g = engine::Mathf::Clamp01(
        ConeMeshCurve(curves ? &curves->rollClickFinnishedScaleCurve : nullptr, clickTime, 0.0f));
    const Vector3 clickScale = Vector3(1.0f) + (SQUEEZE_SCALE - 1.0f) * g;
    const float clickDegrees =
        ConeMeshCurve(curves ? &curves->rollClickFinnishedRotationCurve : nullptr, clickTime, 0.0f);
    const engine::Quaternion clickFrame =
        (glm::dot(n, n) > 0.0f ? engine::Quat::AngleAxis(clickDegrees, n) : engine::Quat::identity) * frame;
    const engine::Matrix4x4 click = ConeMeshScaleAbout(shape.centerLocalPos, clickFrame, clickScale);

    const Vector3 worldRollNormal = root->TransformDirection(rollPlane.normal);
    const engine::AnimationCurve* falloff = curves ? &curves->pressureScaleFalloff : nullptr;
    const bool turnable = glm::dot(axis, axis) > 0.0f;

    const size_t layers = std::min(rollingData.meshFilters.size(), rollingData.meshesOrigValues.size());
    for (size_t li = 0; li < layers; ++li) {
        const auto& filter = rollingData.meshFilters[li];
        const MeshValues& values = rollingData.meshesOrigValues[li];
        if (!filter || !values.IsWhole()) continue;
        auto layer = filter->transform();
        engine::Ref<engine::Mesh> mesh = li < rollingData.meshes.size() ? rollingData.meshes[li] : nullptr;
        if (!mesh) mesh = filter->sharedMesh();
        if (!layer || !mesh) continue;

        const Vector3 off = layer->InverseTransformDirection(root->TransformDirection(offset));
        const engine::Matrix4x4 toRoot = root->worldToLocalMatrix() * layer->localToWorldMatrix();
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
            const Vector3 nv = flatNormals[vi];
            const Vector3 p = engine::MultiplyPoint3x4(toRoot, v);
            Vector3 vertex = v;
            outNormals[vi] = nv;
            if (RollingUtils::SameSide(rollPlane, p, shape.behindRollingPlane)) {
                // Carried onto the cone at its distance from the tip, turned about the cone's axis
                // by its angle from it.
                const float hs = rollingData.surfaceLocalPlane.GetDistanceToPoint(p);
                const Vector3 lifted = tip + n * hs;
                const Vector3 d = p - lifted;
                const float l = glm::length(d);
                const float theta = RollingUtils::Angle(d, a2);
                const engine::Quaternion q =
                    turnable ? engine::Quat::AngleAxis(turnSign * shape.coneAngleSpeed * theta, axis)
                             : engine::Quat::identity;
                const Vector3 u = RollingUtils::Normalized(q * -n);
                const float side = glm::dot(RollingUtils::ProjectOnPlane(d, n), a2) >= 0.0f ? 1.0f : -1.0f;
                const Vector3 base =
                    lifted + side * l * RollingUtils::Normalized(RollingUtils::ProjectOnPlane(d, rollPlane.normal));
                const float radius = shape.initRadius + shape.radiusGrowth * l;
                const Vector3 p1 = base + n * (radius - hs) + u * (radius - hs);
                const Vector3 axisPoint = base + n * radius;
                const float radial = glm::length(p1 - axisPoint);
                const Vector3 rho = radial > 1e-5f ? (p1 - axisPoint) / radial : Vector3(0.0f);
                const float e = radius - hs;

                float dent = 0.0f;
                for (size_t i = 0; i < pointCount; ++i) {
                    const auto& pp = (*pressurePoints)[i];
                    const float reach = engine::Mathf::Clamp01(RollingUtils::PRESSURE_POINT_DISTANCE -
                                                               glm::length(axisPoint - pp.projectedPos));
                    dent = std::max(dent, pp.pressure * reach * RollingUtils::PRESSURE_POINT_HEIGHT);
                }
                Vector3 p2 = radius > 0.0f ? p1 - rho * dent * (e / radius) : p1;
                if (squeezing) {
                    const float w = engine::Mathf::Clamp01(
                        ConeMeshCurve(falloff, std::fabs(rollPlane.GetDistanceToPoint(p)), 0.0f));
                    p2 = glm::mix(p2, engine::MultiplyPoint3x4(squeeze, p2), w);
                }
                const Vector3 p3 = engine::MultiplyPoint3x4(click, p2);
                outNormals[vi] = q * nv;
                vertex = engine::MultiplyPoint3x4(fromRoot, p3);
            }
            out[vi] = vertex - off;
        }

        if (bake) {
            const Vector3 layerRollNormal = layer->InverseTransformDirection(worldRollNormal);
            const Vector3 layerTarget = layer->InverseTransformDirection(root->forward() * turnSign);
            engine::Quaternion b = engine::Quat::FromToRotation(engine::Vec3::up, layer->up()) *
                                   engine::Quat::FromToRotation(layerRollNormal, layerTarget);
            if (RollingUtils::Angle(layerRollNormal, layerTarget) >= 180.0f)
                b = engine::Quat::AngleAxis(180.0f, engine::Vec3::up) * b;
            const Vector3 restPosition =
                li < rollingData.meshesOrigPosRot.size() ? rollingData.meshesOrigPosRot[li].position : Vector3(0.0f);
            for (auto& entry : out) entry = b * (entry + restPosition);
            for (auto& normal : outNormals) normal = b * normal;
        }

        mesh->SetVertices(out);
        mesh->SetNormals(outNormals);
        mesh->RecalculateBounds();

        if (bake) {
            layer->SetLocalRotation(glm::inverse(rollingData.origPosRot.rotation));
            layer->SetLocalPosition(engine::Vec3::zero);
            layer->SetLocalScale(engine::Vec3::one);
        }
    }
}

} // namespace Maroki
