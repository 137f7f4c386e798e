// ChartRope: the rope's place, turn and length (ChartRope.h).
#include "games/elements_lab/lab/ChartRope.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace Zintra {

// Keeps the handle within its bounds in the fixed step and redraws the rope each frame; the two
// methods share only the two transforms. FixedUpdate measures the top's vertical speed, then moves
// a handle that is too high down to the limit, and only then works out the spring force, from the
// corrected position. LateUpdate writes to the rope's own transform alone.
void ChartRope::FixedUpdate() {
    if (!top || !end) return;
    auto body = end->gameObject()->GetComponent<engine::Rigidbody>();
    const engine::Vector3 topAt = top->position();
    const float dt = engine::Time::fixedDeltaTime();
    const float topFall = m_HasLastTop && dt > 0.0f ? (topAt.y - m_LastTop.y) / dt : 0.0f;
    // Stored before the kinematic return, so that once the body is released the next speed spans
    // one step and not the whole time it was held.
    m_LastTop = topAt;
    m_HasLastTop = true;
    if (!body || body->isKinematic()) return;
    engine::Vector3 at = end->position();
    if (at.y > topAt.y - minDrop) {
        at.y = topAt.y - minDrop;
        end->SetPosition(at);
        engine::Vector3 v = body->velocity();
        if (v.y > topFall) body->SetVelocity({v.x, topFall, v.z});
    }
    const engine::Vector3 d = at - topAt;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    if (distance <= length || distance < 1e-5f) return;
    const engine::Vector3 along{d.x / distance, d.y / distance, 0.0f};
    const engine::Vector3 v = body->velocity();
    const float stretching = v.x * along.x + v.y * along.y;
    // With the default values, a distance of 1.1 growing by 0.5 a second gives 8000 * 0.1 + 400 *
    // 0.5 = 1000 towards the top.
    const float pull = stiffness * (distance - length) + damping * stretching;
    body->AddForce(along * -pull);
}

void ChartRope::LateUpdate() {
    if (!top || !end) return;
    const engine::Vector3 a = top->position(), b = end->position();
    const engine::Vector3 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    transform()->SetPosition(a);
    // (the picture hangs along -y: turn -y onto the direction to the handle)
    const float degrees = std::atan2(d.x, -d.y) * 57.2957795f;
    transform()->SetRotation(engine::Quat::AngleAxis(degrees, engine::Vec3::forward));
    const engine::Vector3 s = transform()->localScale();
    transform()->SetLocalScale({s.x, length > 1e-4f ? length : 1e-4f, s.z});
}

} // namespace Zintra
