// ChartRope: the rope's place, turn and length (ChartRope.h).
#include "games/elements_lab/lab/ChartRope.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace Zintra {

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
