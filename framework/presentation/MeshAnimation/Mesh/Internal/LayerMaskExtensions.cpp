// LayerMaskExtensions: the signed bit test.
#include "framework/presentation/MeshAnimation/Mesh/Internal/LayerMaskExtensions.h"

#include <cstdint>

namespace VumoMesh::Internal {

// Tests a single bit of a layer mask, taking the layer modulo 32: mask 6 (binary 110) contains
// layers 1 and 2, and also 33, which wraps to 1.
bool LayerMaskExtensions::Contains(int mask, int layer) {
    const uint32_t bit = 1u << (static_cast<uint32_t>(layer) % 32u);
    return static_cast<int32_t>(static_cast<uint32_t>(mask) & bit) > 0;
}

bool LayerMaskExtensions::Contains(int mask, const engine::GameObject* gameObject) {
    return gameObject && Contains(mask, gameObject->layer());
}

} // namespace VumoMesh::Internal
