// PathPoint: a place on a path: a position and tangent in the path's local plane, the distance
// along the path, and the path itself (none for a free point). World values go through the path
// object's transform.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace VumoPaths {

class Path;

class FRAMEWORK_PRESENTATION_API PathPoint {
public:
    engine::Vector2 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(engine::Vector2 p) { m_LocalPosition = p; }
    engine::Vector2 LocalTangent() const { return m_LocalTangent; }
    void SetLocalTangent(engine::Vector2 t) { m_LocalTangent = t; }
    float Distance() const { return m_Distance; }
    void SetDistance(float d) { m_Distance = d; }
    const engine::Ref<VumoPaths::Path>& Path() const { return m_Path; }
    void SetPath(engine::Ref<VumoPaths::Path> path) { m_Path = std::move(path); }

    // The local position as a point of the path's transform (the local one without a path).
    engine::Vector2 Position() const;
    // The local tangent turned by the path's rotation.
    engine::Vector2 Tangent() const;
    engine::Vector2 LocalNormal() const { return {-m_LocalTangent.y, m_LocalTangent.x}; }
    engine::Vector2 Normal() const;
    // Components of v along the tangent and along the normal.
    engine::Vector2 InverseTransformVector(engine::Vector2 v) const;
    engine::Vector2 InverseTransformPoint(engine::Vector2 p) const { return InverseTransformVector(p - Position()); }

private:
    engine::Vector2 m_LocalPosition{0.0f};
    engine::Vector2 m_LocalTangent{0.0f};
    float m_Distance = 0.0f;
    engine::Ref<VumoPaths::Path> m_Path;
};

} // namespace VumoPaths
