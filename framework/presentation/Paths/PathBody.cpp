// Path bodies: placing and advancing along a path.
#include "framework/presentation/Paths/PathBody.h"

#include "framework/presentation/Paths/Path.h"

#include "engine/core/Transform.h"

namespace VumoPaths {

// Stores a point before moving the transform, so stepping reads its path and distance back from
// that point, not from the object's place.
void PathBody::SetPathPosition(const PathPoint& point) {
    m_PathPosition = point;
    engine::Transform* t = transform().get();
    // The new point stays stored even when there is nothing to move.
    if (!t) return;
    engine::Vector2 p = point.Position();
    t->SetPosition({p.x, p.y, t->position().z});
}

void PathBody::ApplyVelocity() {
    const auto& path = m_PathPosition.Path();
    if (!path) return;
    SetPathPosition(path->GetPointAt(m_PathPosition.Distance() + m_PathVelocity));
}

} // namespace VumoPaths
