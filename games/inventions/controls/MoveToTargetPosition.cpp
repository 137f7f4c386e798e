// The camera's target point closing on its target after each frame's updates.
#include "games/inventions/controls/MoveToTargetPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tinkra::Scripts::TouchControl {

void MoveToTargetPosition::LateUpdate() {
    if (!target) {
        isKindOfStill = true;
        return;
    }
    engine::Transform& self = *transform();
    engine::Vector3 goal = target->transform()->position();
    float t = engine::Mathf::Clamp01(engine::Time::smoothDeltaTime() * 3.0f);
    engine::Vector3 at = self.position() + (goal - self.position()) * t;
    self.SetPosition(at);
    isKindOfStill = glm::distance(at, goal) <= kStillDistance;
}

} // namespace Tinkra::Scripts::TouchControl
