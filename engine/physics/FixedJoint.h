// FixedJoint: holds its body in the pose it had against the connected body (or the world) when
// the joint was built.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Joint.h"

namespace engine {

class ENGINE_PHYSICS_API FixedJoint : public Joint {
protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b, const Vector3& anchor,
                                                        const Vector3& connectedAnchor, const Vector3& axis) override;
};

} // namespace engine
