// Path points in world space.
#include "framework/presentation/Paths/PathPoint.h"

#include "framework/presentation/Paths/Path.h"

#include "engine/core/Transform.h"

namespace VumoPaths {

// Converts a stored local position and tangent to world x and y on each call, so results follow
// the path object when it moves. Normal and InverseTransformVector build on Tangent.
engine::Vector2 PathPoint::Position() const {
    if (!m_Path) return m_LocalPosition;
    engine::Vector3 p = m_Path->transform()->TransformPoint({m_LocalPosition.x, m_LocalPosition.y, 0.0f});
    return {p.x, p.y};
}

engine::Vector2 PathPoint::Tangent() const {
    if (!m_Path) return m_LocalTangent;
    engine::Vector3 d = m_Path->transform()->TransformDirection({m_LocalTangent.x, m_LocalTangent.y, 0.0f});
    return {d.x, d.y};
}

engine::Vector2 PathPoint::Normal() const {
    engine::Vector2 t = Tangent();
    return {-t.y, t.x};
}

// Gives true lengths only for a unit tangent; a zero tangent yields (0, 0).
engine::Vector2 PathPoint::InverseTransformVector(engine::Vector2 v) const {
    engine::Vector2 t = Tangent();
    return {glm::dot(v, t), v.y * t.x - v.x * t.y};
}

} // namespace VumoPaths
