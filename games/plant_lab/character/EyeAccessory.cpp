// The eye accessory (EyeAccessory.h). A look-at transform turns from its rest pose toward the
// point by its weight, which moves toward the target weight by the blend each frame; the turn is
// taken in the parent's space with the movement factor scaling the way to the point.
#include "games/plant_lab/character/EyeAccessory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Gruvio {

using engine::Ref;
using engine::Vector3;

void EyeAccessory::Setup() {
    if (lookAtTransforms.empty() && animationRootTransform) {
        // Without authored ones the pupil's bone turns (the whole eye when it has none).
        auto pupil = animationRootTransform->Find("eye_root_jnt_anim/eye_pupil_jnt_anim");
        lookAtTransforms.push_back({pupil ? pupil : animationRootTransform});
    }
    for (auto& look : lookAtTransforms) {
        look.localMovementAxisFactor = Vector3(0.0f, 1.0f, 1.0f);
        if (look.transform) look.restLocalRotation = look.transform->localRotation();
        look.weight = 0.0f;
    }
}

void EyeAccessory::SetMaterials(const Ref<engine::Material>& eyeMaterial, const Ref<engine::Material>& eyeLidMaterial) {
    if (eyeLidRenderer && eyeLidRenderer == scleraRenderer && scleraRenderer == pupilRenderer) {
        auto slots = scleraRenderer->sharedMaterials();
        for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = i == 0 ? eyeMaterial : eyeLidMaterial;
        scleraRenderer->SetSharedMaterials(std::move(slots));
        return;
    }
    if (eyeLidRenderer) eyeLidRenderer->SetSharedMaterial(eyeLidMaterial);
    if (scleraRenderer) scleraRenderer->SetSharedMaterial(eyeMaterial);
    if (pupilRenderer) pupilRenderer->SetSharedMaterial(eyeLidMaterial);
}

void EyeAccessory::UpdateLookAtPosition(bool doLookAt, const Vector3& point) {
    const float now = engine::Time::time();
    float targetWeight = 1.0f, rate = 0.1f;
    if (doLookAt) {
        _lastLookAtTime = now;
        _lastLookAtPosition = point;
    } else if (now - _lastLookAtTime >= 1.0f) {
        targetWeight = 0.0f;
        rate = 0.05f;
    }
    const float blend = engine::Time::deltaTime() * rate;
    for (auto& look : lookAtTransforms) {
        if (!look.transform) continue;
        const float step = blend * look.lerpSpeed;
        if (std::fabs(targetWeight - look.weight) <= step) look.weight = targetWeight;
        else look.weight += step * (targetWeight > look.weight ? 1.0f : -1.0f);
        auto parent = look.transform->parent();
        const Vector3 from = look.transform->position();
        Vector3 way = _lastLookAtPosition - from;
        if (parent) way = parent->InverseTransformDirection(way);
        way *= look.localMovementAxisFactor;
        const engine::Quaternion rest = look.restLocalRotation;
        if (glm::dot(way, way) < 1e-10f) {
            look.transform->SetLocalRotation(rest);
            continue;
        }
        const Vector3 restForward = rest * engine::Vec3::forward;
        const engine::Quaternion turn = engine::Quat::FromToRotation(restForward, glm::normalize(way));
        look.transform->SetLocalRotation(engine::Quat::Slerp(rest, turn * rest, look.weight));
    }
}

} // namespace Gruvio
