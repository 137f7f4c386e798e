// The flights' shared arithmetic: a camera's recorded pose, curves read over 0..1 and clamped,
// linear blends of points and rotations (normalised quaternion lerp along the short way).
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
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

// The cutscene flight both world cameras fly before their view is left: from the present pose to
// `end` over `duration`, turning toward `lookAt` from each frame's position, the field of view
// going to `endFov`; one step at the end of each frame. The curves must outlive the flight (they
// are the hosting camera's fields; its routines end with it).
inline engine::Routine FlyToward(engine::Transform& trans, engine::Camera* cam, engine::Vector3 end,
                                 engine::Vector3 lookAt, float endFov, const engine::AnimationCurve& travel,
                                 const engine::AnimationCurve& turn, const engine::AnimationCurve& fov,
                                 float duration) {
    const CameraPose start = CameraPose::Of(trans, cam);
    for (float t = 0; t < duration;) {
        t += engine::Time::deltaTime();
        const float k = t / duration;
        const engine::Vector3 p = LerpPoint(start.position, end, CurveAt(travel, k));
        trans.SetPosition(p);
        trans.SetRotation(LerpRotation(start.rotation, LookingAt(p, lookAt), CurveAt(turn, k)));
        if (cam) cam->SetFieldOfView(engine::Mathf::Lerp(start.fov, endFov, CurveAt(fov, k)));
        co_await engine::WaitForEndOfFrame();
    }
}

} // namespace Feldra::Runtime::Camera
