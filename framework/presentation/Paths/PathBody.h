// PathBody: an object that rides along a path. Its velocity is distance per ApplyVelocity call
// (per step), not per second; nothing moves a body by itself.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Paths/PathPoint.h"

#include "engine/core/Component.h"

namespace VumoPaths {

class FRAMEWORK_PRESENTATION_API PathBody : public engine::Component {
public:
    float PathVelocity() const { return m_PathVelocity; }
    void SetPathVelocity(float v) { m_PathVelocity = v; }
    const PathPoint& PathPosition() const { return m_PathPosition; }
    // Stores the point and moves the object there in x and y, keeping its world z.
    void SetPathPosition(const PathPoint& point);
    // Advances the point by the velocity along its path (when it has one).
    void ApplyVelocity();

private:
    float m_PathVelocity = 0.0f;
    PathPoint m_PathPosition;
};

} // namespace VumoPaths
