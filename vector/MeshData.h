// A working copy of a flat mesh's channels. A channel is present only when the source has
// exactly one entry per vertex for it.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "vector/VectorMesh.h"

namespace VumoPolygon::Meshes {

class MeshData {
public:
    explicit MeshData(const VectorMesh& mesh);
    // Empty lists with room for initialCapacity vertices and the source's channels present.
    MeshData(int initialCapacity, const MeshData& srcMeshData);

    std::vector<glm::vec3> Vertices;
    std::vector<int> Triangles;
    std::optional<std::vector<VumoVectorGraphics::Color32>> Colors;
    std::optional<std::vector<glm::vec3>> Normals;
    std::optional<std::vector<glm::vec2>> UV0;

    MeshPtr CreateMesh(const std::string& name) const;
    void UpdateMesh(VectorMesh& mesh) const;
};

} // namespace VumoPolygon::Meshes
