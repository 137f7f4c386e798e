// Primitives: ready-made scene objects with a mesh (for now the quad: a 1 x 1 square in the xy
// plane centred on its origin, facing -z, UVs 0..1) drawn with an unlit texture material.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Quad = 5 };

class ENGINE_RENDER_API Primitives {
public:
    // A new object named after the primitive with a MeshFilter and a MeshRenderer.
    static Ref<GameObject> CreatePrimitive(PrimitiveType type);
    // The shared mesh of a primitive.
    static const Ref<Mesh>& GetMesh(PrimitiveType type);
};

} // namespace engine
