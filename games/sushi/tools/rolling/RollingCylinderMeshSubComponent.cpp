// The sheets bent around a straight roll (RollingCylinderMeshSubComponent.h).
#include "games/sushi/tools/rolling/RollingCylinderMeshSubComponent.h"

#include "games/sushi/tools/rolling/RollingUtils.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Maroki {
namespace {

float RollMeshCurve(const engine::AnimationCurve* c, float t, float whenMissing) {
    return c && !c->keys().empty() ? c->Evaluate(t) : whenMissing;
}

// A scaling by s along the frame's axes about the point.
engine::Matrix4x4 RollMeshScaleAbout(const engine::Vector3& point, const engine::Quaternion& frame,
                                     const engine::Vector3& s) {
    return glm::translate(engine::Matrix4x4(1.0f), point) * glm::mat4_cast(frame) *
           glm::scale(engine::Matrix4x4(1.0f), s) * glm::mat4_cast(glm::inverse(frame)) *
           glm::translate(engine::Matrix4x4(1.0f), -point);
}

} // namespace

const engine::Vector3 RollingCylinderMeshSubComponent::SQUEEZE_SCALE{1.1f, 0.95f, 0.95f};

void RollingCylinderMeshSubComponent::RollMeshes(RollingDataContainer& rollingData, const CylinderRollShapeData& shape,
                                                 const std::vector<RollingBuldge>& /*buldges*/,
                                                 const std::vector<RollingPressurePoint>* pressurePoints,
                                                 const engine::Vector3& offset, bool bake) const {
    using engine::Vector3;
    const auto& root = rollingData.rollingRoot;
    const float c = shape.rollingLocalCircumference;
    if (!root || !(c > 0.0f) || !std::isfinite(c)) return;
    const float r = shape.rollingLocalRadius();
    const Vector3 n = rollingData.surfaceLocalPlane.normal;
    const Vector3 a = shape.rollingLocalAxis;
    const Vector3 o = shape.centerLocalPos;
    const engine::Plane& rollPlane = shape.rollingLocalPlane;

    // The rolling frame; a roll without a direction has none to squeeze along.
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
        squeeze = RollMeshScaleAbout(pp.projectedPos, frame, s);
    }
    const bool squeezing = pointCount > 0;

    const float clickTime = rollingData.clickFinnishTime;
    const float g = engine::Mathf::Clamp01(
        RollMeshCurve(curves ? &curves->rollClickFinnishedScaleCurve : nullptr, clickTime, 0.0f));
    const Vector3 clickScale = Vector3(1.0f) + (SQUEEZE_SCALE - 1.0f) * g;
    const float clickDegrees =
        RollMeshCurve(curves ? &curves->rollClickFinnishedRotationCurve : nullptr, clickTime, 0.0f);
    const engine::Quaternion clickFrame =
        (glm::dot(n, n) > 0.0f ? engine::Quat::AngleAxis(clickDegrees, n) : engine::Quat::identity) * frame;
    const engine::Matrix4x4 click = RollMeshScaleAbout(o, clickFrame, clickScale);

    const Vector3 worldRollNormal = root->TransformDirection(rollPlane.normal);
    const engine::AnimationCurve* radiusModifier = curves ? &curves->cylinderRollRadiusModifier : nullptr;
    const engine::AnimationCurve* falloff = curves ? &curves->pressureScaleFalloff : nullptr;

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
                const float delta = rollPlane.GetDistanceToPoint(p);
                const float turns = std::fabs(delta) / c;
                const engine::Quaternion q = glm::dot(a, a) > 0.0f
                                                 ? engine::Quat::AngleAxis(turns * RollingUtils::TOTAL_REVOLUTION, a)
                                                 : engine::Quat::identity;
                const float h = std::fabs(rollingData.surfaceLocalPlane.GetDistanceToPoint(p));
                const float k = RollMeshCurve(
                    radiusModifier,
                    std::min(std::fabs(shape.startLocalPlane.GetDistanceToPoint(p)) / RollingUtils::DISTANCE_DIVIDER,
                             1.0f),
                    1.0f);
                const Vector3 u = RollingUtils::Normalized(q * -n);
                const Vector3 p1 = (p - delta * rollPlane.normal) + n * (r - h) + u * (r * k - h);
                const float e = r * k - h;

                const Vector3 axisPoint = o + RollingUtils::Project(p1 - o, a);
                const float radial = glm::length(p1 - axisPoint);
                const Vector3 rho = radial > 1e-5f ? (p1 - axisPoint) / radial : Vector3(0.0f);

                float dent = 0.0f;
                for (size_t i = 0; i < pointCount; ++i) {
                    const auto& pp = (*pressurePoints)[i];
                    const float reach = engine::Mathf::Clamp01(RollingUtils::PRESSURE_POINT_DISTANCE -
                                                               glm::length(axisPoint - pp.projectedPos));
                    dent = std::max(dent, pp.pressure * reach * RollingUtils::PRESSURE_POINT_HEIGHT);
                }
                Vector3 p2 = p1 - rho * dent * (e / r);
                if (squeezing) {
                    const float w = engine::Mathf::Clamp01(RollMeshCurve(falloff, std::fabs(delta), 0.0f));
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
            const Vector3 forward = root->forward();
            const Vector3 target =
                RollingUtils::Angle(forward, worldRollNormal) <= RollingUtils::Angle(-forward, worldRollNormal)
                    ? forward
                    : -forward;
            const Vector3 layerTarget = layer->InverseTransformDirection(target);
            const engine::Quaternion b = engine::Quat::FromToRotation(engine::Vec3::up, layer->up()) *
                                         engine::Quat::FromToRotation(layerRollNormal, layerTarget);
            const Vector3 restPosition =
                li < rollingData.meshesOrigPosRot.size() ? rollingData.meshesOrigPosRot[li].position : Vector3(0.0f);
            for (auto& entry : out) entry = b * (entry + restPosition);
            // The normals turn with the vertices, or a baked sheet would face where its object
            // faced before its pose was reset.
            for (auto& normal : outNormals) normal = b * normal;
        }

        mesh->SetVertices(out);
        mesh->SetNormals(outNormals);
        mesh->RecalculateBounds();

        if (bake) {
            layer->SetRotation(engine::Quat::identity);
            layer->SetLocalPosition(engine::Vec3::zero);
            layer->SetLocalScale(engine::Vec3::one);
        }
    }
}

} // namespace Maroki
