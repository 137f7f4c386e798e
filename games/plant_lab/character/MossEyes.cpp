// The moss's eyes: pivots that follow the base pivot and pupils on a springy look point.
#include "games/plant_lab/character/MossEyes.h"

#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/base/VectorExtensions.h"
#include "games/plant_lab/character/CharacterPlant.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Gruvio {

// Makes a set of eyes trail a moving head. Setup stores each pivot's angle to the base pivot and
// puts the look point ahead of it; it must run before Tick, because an eye without an owner does
// nothing. Each Tick moves the shared look point by spring and damping, then lets the eyes blend
// their pivots toward the base and aim their pupils at the point.
void MossEyes::MossEye::Setup(MossEyes& owner) {
    _eyes = &owner;
    if (!owner.basePivotTransform || !pivotTransform) return;
    _pivotRotationCorrector =
        engine::Quat::FromToRotation(owner.basePivotTransform->forward(), pivotTransform->forward());
}

void MossEyes::MossEye::Tick() {
    if (!_eyes || !_eyes->basePivotTransform || !pivotTransform) return;
    const float dt = engine::Time::deltaTime();
    pivotTransform->SetRotation(QuaternionExtensions::Nlerp(
        pivotTransform->rotation(), _pivotRotationCorrector * _eyes->basePivotTransform->rotation(),
        dt * _eyes->toTarget));
    // The pupil is found under the pivot, so it is aimed after the pivot has turned; otherwise
    // that turn would shift its aim.
    if (pupilTransform) {
        const engine::Vector3 look = _eyes->lookAtTarget - pupilTransform->position();
        if (glm::dot(look, look) > 1e-12f)
            pupilTransform->SetRotation(engine::Quat::LookRotation(look, engine::Vec3::up));
    }
}

void MossEyes::Setup() {
    for (auto& eye : eyes) eye.Setup(*this);
    if (basePivotTransform)
        lookAtTarget = basePivotTransform->position() + basePivotTransform->forward() * lookAtDistance;
}

void MossEyes::Tick() {
    if (!basePivotTransform || !character) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 fwd = transform()->forward();
    const engine::Vector3 sv = character->smoothVelocity;
    // A smooth velocity x of 2 gives 0.6, clamped to 0.3, so at distance 10 the point moves 3
    // units along world x.
    const engine::Vector3 desired =
        basePivotTransform->position() + (fwd + engine::Vector3(engine::Mathf::Clamp(0.3f * sv.x, -0.3f, 0.3f),
                                                                engine::Mathf::Clamp(0.5f * sv.y, -0.5f, 0.5f), 0.0f)) *
                                             lookAtDistance;
    const engine::Vector3 delta = desired - lookAtTarget;
    engine::Vector3 damping = lookAtTargetVelocity * dt * lookAtDamp;
    const float velocityLength = glm::length(lookAtTargetVelocity);
    const float dampingLength = glm::length(damping);
    // At a dt of 0.1 the damping would be twice the velocity and reverse it; the cap brings it to
    // a stop instead.
    if (dampingLength > velocityLength && dampingLength > 0.0f) damping *= velocityLength / dampingLength;
    lookAtTargetVelocity -= damping;
    // Within 2 units of the goal the whole velocity shrinks: at 0.5 units s is 0.25.
    const float s = std::min(0.5f * glm::length(delta), 1.0f);
    lookAtTargetVelocity = s * (lookAtTargetVelocity + delta * lookAtToTarget * dt);
    lookAtTarget += lookAtTargetVelocity * dt;
    for (auto& eye : eyes) eye.Tick();
}

void MossEyes::OnAfterInstantiate(const engine::CloneMap& map) {
    CharacterSubcomponent::OnAfterInstantiate(map);
    map.Remap(basePivotTransform);
    for (auto& eye : eyes) {
        map.Remap(eye.pivotTransform);
        map.Remap(eye.pupilTransform);
        // This raw back pointer must name the copy, not the owner it was copied from.
        eye._eyes = this;
    }
}

} // namespace Gruvio

namespace Gruvio {

engine::Ref<MossEyes> MossEyes::AddToPlantTemplate(engine::GameObject& root) {
    auto eyes = root.AddComponent<MossEyes>();
    eyes->basePivotTransform = TransformExtensions::FindRecursively(root.transform(), "root_jnt_anim", false);
    // The pattern takes eye_l_jnt_anim but not eye_l_pupil_jnt_anim, as [a-z]+ stops at an
    // underscore.
    for (const auto& pivot :
         TransformExtensions::FindAllMatchingRecursively(root.transform(), "^eye_[a-z]+_jnt_anim$", false)) {
        MossEye eye;
        eye.pivotTransform = pivot;
        eye.pupilTransform = TransformExtensions::FindMatchingRecursively(pivot, "pupil", false);
        eyes->eyes.push_back(eye);
    }
    return eyes;
}

} // namespace Gruvio
