// LayerMaskExtensions: whether a 32-bit layer mask contains an object's render layer. The bit
// test is read as a signed value that must be above zero, so layer 31 (the sign bit) is never
// contained, whatever the mask; authored multiplexers rely on that exclusion.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace VumoMesh::Internal {

class FRAMEWORK_PRESENTATION_API LayerMaskExtensions {
public:
    static bool Contains(int mask, int layer);
    // False without an object.
    static bool Contains(int mask, const engine::GameObject* gameObject);
    static bool Contains(int mask, const engine::Ref<engine::GameObject>& gameObject) {
        return gameObject && Contains(mask, gameObject.get());
    }
    // False without a component.
    static bool Contains(int mask, const engine::Ref<engine::Component>& component) {
        return component && Contains(mask, component->gameObjectPtr());
    }
};

} // namespace VumoMesh::Internal
