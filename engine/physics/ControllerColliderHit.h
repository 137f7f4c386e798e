// ControllerColliderHit: what a character controller touched during one Move: the collider, the
// contact point and surface normal, and the direction and length of the move that touched it.
#pragma once

#include "engine/physics/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;

class ENGINE_PHYSICS_API ControllerColliderHit {
public:
    Ref<CharacterController> controller;
    Ref<Collider> collider;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    Vector3 moveDirection{0.0f};
    float moveLength = 0.0f;

    // The object of the collider touched, or null.
    GameObject* gameObject() const;
};

} // namespace engine
