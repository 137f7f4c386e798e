// CapsuleCollider: a capsule along one local axis (direction 0 = x, 1 = y, 2 = z); its shape is
// CapsuleShapeCollider's.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/CapsuleShapeCollider.h"

namespace engine {

class ENGINE_PHYSICS_API CapsuleCollider : public CapsuleShapeCollider {
public:
    CapsuleCollider() : CapsuleShapeCollider(1) {}
    int direction() const { return axis(); }
    void SetDirection(int d) { SetAxis(d); }
};

} // namespace engine
