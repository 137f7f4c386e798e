// A flat mesh as plain data: what the toolkit hands to the engine in place of an engine mesh.
// Indices are held as 32-bit values; IndexFormat says which width the engine mesh must use
// (32-bit above 65534 vertices). Channels are either empty or have one entry per vertex.
#pragma once

#include "vector/Export.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "vector/Color.h"

namespace VumoPolygon::Meshes {

enum class IndexFormat { UInt16, UInt32 };

struct MeshBounds {
    glm::vec3 center{0};
    glm::vec3 extents{0};
};

struct VECTOR_API VectorMesh {
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles; // one sub-mesh
    std::vector<VumoVectorGraphics::Color32> colors32;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;  // channel 0
    std::vector<glm::vec2> uv3; // channel 2: setting indices of vector fills
    IndexFormat indexFormat = IndexFormat::UInt16;
    MeshBounds bounds;

    void Clear();
    void RecalculateBounds();
    // 32-bit indices above 65534 vertices, else 16-bit.
    void UpdateIndexFormat() { indexFormat = vertices.size() > 65534 ? IndexFormat::UInt32 : IndexFormat::UInt16; }
};

using MeshPtr = std::shared_ptr<VectorMesh>;

} // namespace VumoPolygon::Meshes
