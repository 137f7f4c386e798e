// The spring bone: wake-up, restart and stop, the axis set-up along a direction, and the step.
#include "games/plant_lab/character/JiggleBone.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"

#include <cmath>
#include <sstream>

namespace Gruvio {

namespace {

// Makes a bone trail its parent's motion: a mass point is pulled toward a target held off the
// bone, and the bone turns to face that point. WakeUp settles the axes and records the rest pose
// that later steps measure from, so it must run before UpdateJiggle. The mass point, its velocity
// and the smoothed rotation carry over from step to step, and Restart brings them back to a still
// state.
engine::Vector3 JiggleBoneNormalizedOrZero(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length < 0.00001f ? engine::Vector3(0.0f) : v / length;
}

// Brings an angle into [0, 360): fmod keeps the sign, so -90 becomes 270. A tiny negative angle
// can round up to exactly 360 when 360 is added, which the last line turns into 0.
float JiggleBoneWrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d >= 360.0f ? 0.0f : d;
}

} // namespace

engine::Vector3 JiggleBone::JiggleAxisToVector3(JiggleAxisEnum axis) {
    switch (axis) {
    case JiggleAxisEnum::Forward: return {0.0f, 0.0f, 1.0f};
    case JiggleAxisEnum::Right: return {1.0f, 0.0f, 0.0f};
    case JiggleAxisEnum::Up: return {0.0f, 1.0f, 0.0f};
    case JiggleAxisEnum::Back: return {0.0f, 0.0f, -1.0f};
    case JiggleAxisEnum::Left: return {-1.0f, 0.0f, 0.0f};
    case JiggleAxisEnum::Down: return {0.0f, -1.0f, 0.0f};
    case JiggleAxisEnum::None: break;
    }
    return {0.0f, 0.0f, 0.0f};
}

void JiggleBone::WakeUp() {
    auto t = transform();
    if (!t) return;
    Restart();
    // Keeps each axis between no pull and the full distance in one step; UpdateJiggle's early exit
    // relies on this range.
    axisStiffness = glm::clamp(axisStiffness, engine::Vector3(0.0f), engine::Vector3(1.0f));
    if (boneUpAxis == engine::Vector3(0.0f)) boneUpAxis = {0.0f, 1.0f, 0.0f};
    // Must come before any jiggling, since the set-up takes the bone's present rotation as its
    // rest pose.
    if (customJiggleAxis != JiggleAxisEnum::None)
        ConfigureToJiggleAlongDirection(JiggleAxisToVector3(customJiggleAxis));
    _originalLocalRotation = t->localRotation();
    _originalScale = t->localScale();
    // A bone straight under the scene's root has nothing to lag behind.
    auto root = VumoNavigation::SceneObjectUtil::RootTransform();
    if (root && t->parentPtr() == root.get()) {
        engine::Object::Destroy(SelfRef<engine::Object>());
        return;
    }
    _rot = t->rotation();
}

void JiggleBone::Start() { Restart(); }

// With updateManually set, the owner has to call UpdateJiggle itself.
void JiggleBone::LateUpdate() {
    if (!updateManually) UpdateJiggle();
}

void JiggleBone::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(transformToJiggleLocalTo); }

void JiggleBone::Restart() {
    auto t = transform();
    if (!t) return;
    // The mass point starts on the target with no velocity, so the first step has no jump to
    // recover from.
    targetPos = dynamicPos = t->position() + t->rotation() * (boneAxis * targetDistance);
    force = acc = vel = engine::Vector3(0.0f);
    _rot = t->rotation();
}

void JiggleBone::Stop(bool restoreScale) {
    auto t = transform();
    if (!t) return;
    // The rotation goes back first because Restart places the mass point from it.
    t->SetLocalRotation(_originalLocalRotation);
    if (restoreScale) t->SetLocalScale(_originalScale);
    Restart();
}

void JiggleBone::ConfigureToJiggleAlongDirection(const engine::Vector3& direction) {
    auto t = transform();
    if (!t) return;
    // Tilts world up by the turn that takes forward to the direction, so the two stay
    // perpendicular: for direction (0, 1, 0) the up becomes (0, 0, -1).
    const engine::Vector3 up =
        glm::inverse(engine::Quat::FromToRotation(direction, engine::Vec3::forward)) * engine::Vec3::up;
    const engine::Quaternion parentRotation = t->parentPtr() ? t->parentPtr()->rotation() : engine::Quat::identity;
    const engine::Quaternion toParent = glm::inverse(parentRotation);
    // The direction comes in world space; the axes are kept in the parent's space so that they
    // turn with the parent.
    boneAxis = JiggleBoneNormalizedOrZero(toParent * direction);
    boneUpAxis = JiggleBoneNormalizedOrZero(toParent * up);
    // The turn left between looking along the axis and the bone's present pose. UpdateJiggle
    // multiplies it back on, so a bone at rest keeps its authored rotation.
    const engine::Quaternion fix =
        glm::inverse(parentRotation * engine::Quat::LookRotation(boneAxis, boneUpAxis)) * t->rotation();
    const engine::Vector3 euler = engine::Quat::ToEuler(fix);
    boneFixRotation = {JiggleBoneWrapDegrees(euler.x), JiggleBoneWrapDegrees(euler.y), JiggleBoneWrapDegrees(euler.z)};
}

void JiggleBone::UpdateJiggle() {
    // With each axis in [0, 1] the product is 1 only when all three are 1: a fully stiff bone,
    // left untouched.
    if (axisStiffness.x * axisStiffness.y * axisStiffness.z == 1.0f) return;
    auto t = transform();
    if (!t) return;
    const engine::Vector3 pos = t->position();
    const engine::Quaternion parentRotation = t->parentPtr() ? t->parentPtr()->rotation() : engine::Quat::identity;
    // Uses the parent's rotation rather than the bone's own, so the bone's jiggle does not feed
    // back into its target.
    engine::Vector3 target = pos + parentRotation * (boneAxis * targetDistance);
    if (transformToJiggleLocalTo) target = transformToJiggleLocalTo->InverseTransformPoint(target);
    const engine::Quaternion rest = parentRotation * _originalLocalRotation;

    // Equal stiffness pulls the same in every frame, so the turn into the rest frame and back can
    // be skipped.
    if (axisStiffness.x == axisStiffness.y && axisStiffness.y == axisStiffness.z) {
        force = (target - dynamicPos) * axisStiffness.x;
    } else {
        // The stiffness works per axis of the rest frame.
        const engine::Vector3 local = glm::inverse(rest) * (target - dynamicPos);
        force = rest * (axisStiffness * local);
    }
    // A bone without mass takes no acceleration: its mass point follows the spring's pull alone.
    acc = bMass > 0.0f ? force / bMass : engine::Vector3(0.0f);
    // Damping reduces what each step adds to the velocity. With stiffness 0.1, mass 1, damping
    // 0.75 and a distance of 1, force and acceleration are 0.1, velocity grows by 0.025 and the
    // point moves 0.125 from standstill.
    vel = vel + acc * (1.0f - bDamping);
    dynamicPos = dynamicPos + force + vel;
    if (transformToJiggleLocalTo) dynamicPos = transformToJiggleLocalTo->TransformPoint(dynamicPos);

    engine::Vector3 toMass = dynamicPos - pos;
    engine::Quaternion look = rest;
    // A mass point on top of the bone gives no direction to look in, so the rest rotation stands
    // in.
    if (glm::dot(toMass, toMass) > 1e-12f)
        look = engine::Quat::LookRotation(toMass, parentRotation * boneUpAxis) * engine::Quat::Euler(boneFixRotation);
    // The limit is measured from the rest pose, not the last frame, so the bone cannot creep past
    // clampAngle over time.
    const engine::Quaternion limited = engine::Quat::RotateTowards(rest, look, clampAngle);
    // Blends from the last step's result instead of the transform, so a rotation written by others
    // in between is overridden. At 60 frames a second the share is about a third.
    _rot = engine::Quat::Slerp(_rot, limited, 20.0f * engine::Time::deltaTime());
    t->SetRotation(_rot);

    if (SquashAndStretch) {
        engine::Vector3 d = dynamicPos - target;
        const float length = glm::length(d);
        // Caps the stretch when the mass point is flung far away.
        const float s = length > 2.0f ? 2.0f : length;
        engine::Vector3 scale;
        // Axes the bone points along grow and the others shrink: s = 0.5 with frontStretch 0.2 and
        // sideStretch 0.1 gives 1.1 and 0.95.
        for (int i = 0; i < 3; ++i) scale[i] = boneAxis[i] != 0.0f ? 1.0f + s * frontStretch : 1.0f - s * sideStretch;
        t->SetLocalScale(scale);
    }
}

std::string JiggleBone::ToString(const std::string& path) const {
    auto vec = [](const engine::Vector3& v) {
        std::ostringstream o;
        o << "(" << v.x << ", " << v.y << ", " << v.z << ")";
        return o.str();
    };
    std::ostringstream o;
    o << "{\n";
    o << "\"path\": \"" << path << "\"\n";
    o << "\"debugMode\": " << (debugMode ? "true" : "false") << "\n";
    o << "\"updateManually\": " << (updateManually ? "true" : "false") << "\n";
    o << "\"targetDistance\": " << targetDistance << "\n";
    // Once WakeUp has run, this shows the clamped stiffness, which may differ from the authored
    // one.
    o << "\"axisStiffness\": \"" << vec(axisStiffness) << "\"\n";
    o << "\"bMass\": " << bMass << "\n";
    o << "\"bDamping\": " << bDamping << "\n";
    o << "\"SquashAndStretch\": " << (SquashAndStretch ? "true" : "false") << "\n";
    o << "\"sideStretch\": " << sideStretch << "\n";
    o << "\"frontStretch\": " << frontStretch << "\n";
    o << "\"transformToJiggleLocalTo\": \""
      << (transformToJiggleLocalTo ? transformToJiggleLocalTo->gameObject()->name() : std::string("null")) << "\"\n";
    o << "}";
    return o.str();
}

} // namespace Gruvio
