// TweenTransform: applies the eased value.
#include "games/kit/sprite_ui/TweenTransform.h"

namespace GamesKit {

// Locks both poses anew on each update, so a pose that moves during the tween is followed and one
// that is gone leaves the object where it stands. Rotation is blended by slerp.
void TweenTransform::OnUpdate(float eased, bool /*isFinished*/) {
    auto self = transform();
    auto start = from.Lock();
    auto end = to.Lock();
    if (!self || !start || !end) return;
    const engine::Vector3 p0 = start->position();
    const engine::Quaternion r0 = start->rotation();
    const engine::Vector3 s0 = start->localScale();
    self->SetPositionAndRotation(p0 + (end->position() - p0) * eased, glm::slerp(r0, end->rotation(), eased));
    self->SetLocalScale(s0 + (end->localScale() - s0) * eased);
}

} // namespace GamesKit
