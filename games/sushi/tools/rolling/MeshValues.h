// The unrolled geometry of one rolled sheet and the buffers its bent shape is written into. Every
// sheet made from the same kind shares these arrays (the kind's cache), so the bending reads the
// flat arrays and never writes them, and writes its result into the buffers before handing it to
// the mesh.
#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace Maroki {

struct MeshValues {
    using Array = std::shared_ptr<std::vector<engine::Vector3>>;
    Array vertices;
    Array normals;
    Array verteciesBuffer;
    Array normalsBuffer;

    MeshValues() = default;
    MeshValues(Array v, Array n, Array vb, Array nb)
        : vertices(std::move(v)), normals(std::move(n)), verteciesBuffer(std::move(vb)), normalsBuffer(std::move(nb)) {}
    // Flat arrays and buffers all there and of one length (an empty sheet is whole too).
    bool IsWhole() const {
        return vertices && normals && verteciesBuffer && normalsBuffer && normals->size() == vertices->size() &&
               verteciesBuffer->size() == vertices->size() && normalsBuffer->size() == vertices->size();
    }
};

} // namespace Maroki
