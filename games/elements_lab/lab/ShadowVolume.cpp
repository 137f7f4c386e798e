// The welded shadow hull.
#include "games/elements_lab/lab/ShadowVolume.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Zintra {

// Replaces the object's mesh at start with a copy whose coinciding vertices are merged. Weld
// compares each source vertex with the ones already kept, records in remap which kept vertex
// stands for it, and then rewrites the triangle indices through that table. The search is linear
// for each vertex, so the cost can grow with the square of the vertex count. The source mesh is
// only read.
engine::Ref<engine::Mesh> ShadowVolume::Weld(const engine::Mesh& mesh) {
    const auto& source = mesh.vertices();
    std::vector<engine::Vector3> kept;
    std::vector<uint32_t> remap(source.size(), 0);
    for (size_t i = 0; i < source.size(); ++i) {
        size_t found = kept.size();
        for (size_t k = 0; k < kept.size(); ++k) {
            const engine::Vector3 d = kept[k] - source[i];
            if (glm::dot(d, d) < 1e-10f) {
                found = k;
                break;
            }
        }
        // No match leaves found at kept.size(), which is exactly the index the pushed vertex
        // receives.
        if (found == kept.size()) kept.push_back(source[i]);
        remap[i] = static_cast<uint32_t>(found);
    }
    std::vector<uint32_t> indices;
    if (mesh.subMeshCount() > 0)
        for (uint32_t index : mesh.GetIndices(0))
            if (index < remap.size()) indices.push_back(remap[index]);
    auto welded = engine::MakeRef<engine::Mesh>();
    welded->SetName("ShadowVolume");
    welded->SetVertices(std::move(kept));
    welded->SetIndices(std::move(indices), 0, true);
    // Normals come last because they depend on both the merged positions and the new triangles.
    welded->RecalculateNormals();
    return welded;
}

void ShadowVolume::Start() {
    if (auto renderer = GetComponent<engine::Renderer>()) mat = renderer->material();
    auto filter = GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    filter->SetSharedMesh(Weld(*filter->sharedMesh()));
}

} // namespace Zintra
