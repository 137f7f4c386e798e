// The lab camera's target and its follow step.
#include "games/elements_lab/kit/LabCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <utility>

namespace Zintra {

void LabCamera::SetTarget(engine::Ref<engine::Transform> t) {
    target = std::move(t);
    if (target) OnLabCamNewTarget.Invoke(target);
}

void LabCamera::LateUpdate() { Follow(engine::Time::deltaTime()); }

void LabCamera::Follow(float dt) {
    if (!target || dt <= 0.0f || FollowRate <= 0.0f) return;
    auto own = transform();
    const engine::Vector3 at = own->position();
    const engine::Vector3 goal = target->position();
    const float k = 1.0f - std::exp(-FollowRate * dt);
    own->SetPosition({at.x + (goal.x + Offset.x - at.x) * k, at.y + (goal.y + Offset.y - at.y) * k, at.z});
}

} // namespace Zintra
