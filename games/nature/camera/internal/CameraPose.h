// The flights' shared arithmetic: a camera's recorded pose, curves read over 0..1 and clamped,
// linear blends of points and rotations (normalised quaternion lerp along the short way).
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Feldra::Runtime::Camera {

struct CameraPose {
    engine::Vector3 position{0};
    engine::Quaternion rotation = engine::Quat::identity;
    float fov = 60;

    static CameraPose Of(const engine::Transform& t, const engine::Camera* cam) {
        return {t.position(), t.rotation(), cam ? cam->fieldOfView() : 60.0f};
    }
};

inline float CurveAt(const engine::AnimationCurve& curve, float k) { return engine::Mathf::Clamp01(curve.Evaluate(k)); }

inline engine::Vector3 LerpPoint(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return a + (b - a) * engine::Mathf::Clamp01(t);
}

inline engine::Quaternion LerpRotation(const engine::Quaternion& a, engine::Quaternion b, float t) {
    t = engine::Mathf::Clamp01(t);
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

// The rotation of a camera at `from` looking at `to` (up stays up).
inline engine::Quaternion LookingAt(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 d = to - from;
    const float len = glm::length(d);
    if (len < 1e-6f) return engine::Quat::identity;
    // The columns right, up, forward of a frame whose +z looks along d (as Transform::LookAt).
    const engine::Vector3 f = d / len;
    engine::Vector3 r = glm::cross(engine::Vec3::up, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(engine::Vector3(1, 0, 0), f);
    r = glm::normalize(r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, glm::cross(f, r), f)));
}

} // namespace Feldra::Runtime::Camera
