// The transform and layer of the object a physics component sits on, for both worlds; a
// component without an object (being torn down) has no transform and layer 0.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::physics_internal {

inline Transform* TransformOf(const Component* c) {
    GameObject* go = c ? c->gameObjectPtr() : nullptr;
    return go ? go->transformPtr() : nullptr;
}

inline int LayerOf(const Component* c) {
    GameObject* go = c ? c->gameObjectPtr() : nullptr;
    return go ? go->layer() : 0;
}

} // namespace engine::physics_internal
