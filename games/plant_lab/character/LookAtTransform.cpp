// The one-bone look-at solver.
#include "games/plant_lab/character/LookAtTransform.h"
#include "games/plant_lab/base/VectorExtensions.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Gruvio {

namespace {

// Turns one bone toward a world point, or shifts it, by one step per LookAt call. Setup has to run
// first, with the bone in its rest pose, since the later limits and offsets are measured from what
// it records. A step turns the stored rotation toward the goal at a limited speed, holds it in a
// cone around the rest rotation, adds the idle wander and eases the bone there. The outcome is
// kept in _currentLocalRot, and the next step starts from it instead of reading the bone back.
float LookAtTransformAngle(const engine::Quaternion& a, const engine::Quaternion& b) {
    const float dot = std::fabs(glm::dot(a, b));
    if (dot > 0.999999f) return 0;
    return 2.0f * std::acos(std::min(dot, 1.0f)) * engine::Mathf::Rad2Deg;
}

// Unclamped spherical interpolation along the shorter arc.
engine::Quaternion LookAtTransformSlerpUnclamped(const engine::Quaternion& a, engine::Quaternion b, float t) {
    float cosTheta = glm::dot(a, b);
    if (cosTheta < 0) {
        b = -b;
        cosTheta = -cosTheta;
    }
    // For nearly equal rotations sin(theta) is close to zero, so a straight blend replaces the
    // division by it.
    if (cosTheta > 0.9995f) {
        engine::Quaternion q = a + (b - a) * t;
        return glm::normalize(q);
    }
    const float theta = std::acos(std::min(cosTheta, 1.0f));
    const float s = std::sin(theta);
    return glm::normalize((a * (std::sin((1 - t) * theta) / s)) + (b * (std::sin(t * theta) / s)));
}

// With 20 degrees to go and 5 allowed it blends by 0.25; the cap at 1 prevents overshoot. An angle
// of 0 returns early, avoiding a division by zero.
engine::Quaternion LookAtTransformRotateToward(const engine::Quaternion& a, const engine::Quaternion& b,
                                               float degrees) {
    const float angle = LookAtTransformAngle(a, b);
    if (angle == 0) return b;
    return LookAtTransformSlerpUnclamped(a, b, std::min(1.0f, degrees / angle));
}

} // namespace

// A bone without a parent gets identity, which makes its local and world rotations the same.
engine::Quaternion LookAtTransform::ParentRotation() const {
    auto parent = transform ? transform->parent() : nullptr;
    return parent ? parent->rotation() : engine::Quat::identity;
}

// The corrector is the bone's world rotation at rest. Multiplied onto a look rotation of identity
// it gives back that pose, whichever way the bone's own axes point.
void LookAtTransform::Setup() {
    if (!transform) return;
    _initialLocalRotation = glm::inverse(ParentRotation()) * transform->rotation();
    _initialLocalPosition = transform->localPosition();
    _lookAtCorrector = transform->rotation();
    _weight = 0;
    _idleLookAtTime = -10;
    _randomIdleRot = engine::Quat::identity;
    _currentLocalRot = transform->localRotation();
}

// Only the transform is put back; the weight and the stored rotation stay, so the next LookAt
// continues from them.
void LookAtTransform::Reset() {
    if (!transform) return;
    transform->SetLocalPosition(_initialLocalPosition);
    transform->SetLocalRotation(_initialLocalRotation);
}

bool LookAtTransform::LookAt(const engine::Vector3& position, float wT, float ws,
                             std::optional<engine::Vector3> upVector) {
    if (clampAngle == 0 || lerpSpeed == 0 || !transform) return true;
    const float dt = engine::Time::deltaTime();
    const float now = engine::Time::time();
    if (randomizeIdle) {
        if (now > _idleLookAtTime) {
            _idleLookAtTime = now + engine::Random::Range(0.5f, 1.0f);
            const float s1 = engine::Random::Range(0.0f, 1.0f);
            const float a1 = engine::Random::Range(1.0f, 5.0f);
            const float s2 = engine::Random::Range(0.0f, 1.0f);
            const float a2 = engine::Random::Range(5.0f, 10.0f);
            const float f = randomizeIdleAngleFactor;
            const float pitch = f * (2 * s1 - 1 > 0.5f ? -a1 : a1);
            const float yaw = f * (2 * s2 - 1 > 0.5f ? -a2 : a2);
            _randomIdleTarget =
                engine::Quat::AngleAxis(pitch, engine::Vec3::right) * engine::Quat::AngleAxis(yaw, engine::Vec3::up);
        }
        // The wander fades in as the look fades out: within 0.05 s when the look's target weight
        // is 0, otherwise by at most 1 per second.
        _idleWeight = engine::Mathf::MoveTowards(_idleWeight, 1 - wT, (wT == 0 ? 20.0f : 1.0f) * dt);
        _randomIdleRot = QuaternionExtensions::Lerp(_randomIdleRot, _randomIdleTarget, 10 * dt);
        _randomIdleRot = QuaternionExtensions::Lerp(engine::Quat::identity, _randomIdleRot, _idleWeight);
    }
    const engine::Vector3 up = upVector.value_or(engine::Vec3::up);
    engine::Vector3 dir = position - transform->position();
    // A point exactly at the bone gives no direction, so world +z, the rest direction, stands in.
    if (glm::dot(dir, dir) == 0) dir.z = 1;
    const engine::Quaternion look = engine::Quat::LookRotation(dir, up);
    const engine::Quaternion P = ParentRotation();
    const engine::Quaternion current = P * _currentLocalRot;
    const engine::Quaternion goal = look * _lookAtCorrector;
    // The limit is in degrees: a lerpSpeed of 10 allows 200 degrees per second.
    const engine::Quaternion stepped = LookAtTransformRotateToward(current, goal, lerpSpeed * 20 * dt);
    // No frame time enters here, so the fade depends on the number of calls unless ws already
    // carries it.
    _weight = engine::Mathf::MoveTowards(_weight, wT, lerpSpeed * ws);
    const engine::Quaternion local = glm::inverse(P) * stepped;
    // The cone opens with the weight: a clampAngle of 60 at weight 0.5 allows 30 degrees, and
    // weight 0 brings the bone back to rest.
    const engine::Quaternion limited =
        LookAtTransformRotateToward(_initialLocalRotation, local, clampAngle * engine::Mathf::Clamp01(_weight));
    const engine::Quaternion finalRot = P * limited * _randomIdleRot;
    const float angle = LookAtTransformAngle(current, finalRot);
    const float t = std::min((wT == 0 ? 0.7f : 1.0f) * 10 * dt, angle);
    const engine::Quaternion result = QuaternionExtensions::Lerp(current, finalRot, t);
    if (mode == Mode::Rotate) {
        transform->SetRotation(result);
    } else {
        const engine::Vector3 d = glm::inverse(P) * (result * engine::Vec3::forward);
        engine::Vector3 offset = (d - _initialLocalPosition) * localMovementAxisFactor;
        const float len = glm::length(offset);
        // A longer offset is shortened to the radius with its direction kept.
        if (len > radius && len > 0) offset *= radius / len;
        const engine::Vector3 target = _initialLocalPosition + offset;
        const engine::Vector3 at = transform->localPosition();
        transform->SetLocalPosition(at + (target - at) * engine::Mathf::Clamp01(_weight));
    }
    // Stored relative to the parent, so a turning parent carries the look along, and in translate
    // mode too, where the bone itself is not rotated.
    _currentLocalRot = glm::inverse(ParentRotation()) * result;
    // At a frame time of 0.02 s and full weight, the turn counts as settled once 0.2 degrees or
    // less remain.
    return _weight == wT && t == angle;
}

} // namespace Gruvio
