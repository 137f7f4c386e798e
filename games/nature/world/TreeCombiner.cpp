// Merging a segment's standing trees into its mesh and its shadow mesh.
#include "games/nature/world/TreeCombiner.h"

#include "games/nature/world/TreeObjectInstance.h"

#include <algorithm>

namespace Feldra::Runtime::Nature {

// The pointer is not owned and duplicates are not filtered. The tree must be removed before it is
// freed, because Combine reads through every pointer. The meshes stay as they are until Combine
// runs.
void TreeCombiner::AddTree(TreeObjectInstance* tree) { trees.push_back(tree); }

void TreeCombiner::RemoveTree(TreeObjectInstance* tree) {
    // An unknown tree is ignored, and the rest keep their order.
    auto it = std::find(trees.begin(), trees.end(), tree);
    if (it != trees.end()) trees.erase(it);
}

void TreeCombiner::Combine(bool useLODMeshs) {
    if (trees.empty()) {
        mesh = nullptr;
        shadowMesh = nullptr;
        Bounds = {};
        combineInstanceArray.clear();
        return;
    }
    // Entry i belongs to trees[i]; the shadow pass below relies on that pairing.
    if (combineInstanceArray.size() != trees.size()) combineInstanceArray.resize(trees.size());
    for (size_t i = 0; i < trees.size(); ++i) {
        TreeObjectInstance* tree = trees[i];
        tree->HasFrozzen = true;
        const auto& model = tree->MasterObject;
        engine::Ref<engine::Mesh> source = model ? (useLODMeshs ? model->SharedLODMesh : model->SharedMesh) : nullptr;
        // A null source is stored too, so a mesh from an earlier merge cannot linger.
        tree->MeshCombineInstance.mesh = source;
        if (source) {
            const engine::Bounds local = source->bounds();
            tree->CullingBounds.center = engine::MultiplyPoint3x4(tree->MeshCombineInstance.transform, local.center);
            tree->CullingBounds.extents = local.extents;
        }
        combineInstanceArray[i] = tree->MeshCombineInstance;
    }
    // A tree kind without a mesh adds nothing to the merged one.
    std::vector<engine::CombineInstance> drawn;
    drawn.reserve(combineInstanceArray.size());
    for (const auto& entry : combineInstanceArray)
        if (entry.mesh) drawn.push_back(entry);
    // The mesh object is reused, so whoever holds the Ref sees the rebuilt geometry.
    if (!mesh) mesh = engine::MakeRef<engine::Mesh>();
    mesh->CombineMeshes(drawn, true, true);
    Bounds = mesh->bounds();
    drawn.clear();
    for (size_t i = 0; i < trees.size(); ++i) {
        // Only the mesh is swapped, so the shadow keeps the transform of the drawn tree. The
        // tree's own MeshCombineInstance still holds the drawn mesh.
        combineInstanceArray[i].mesh = trees[i]->MasterObject ? trees[i]->MasterObject->SharedShadowMesh : nullptr;
        if (combineInstanceArray[i].mesh) drawn.push_back(combineInstanceArray[i]);
    }
    if (!shadowMesh) shadowMesh = engine::MakeRef<engine::Mesh>();
    shadowMesh->CombineMeshes(drawn, true, true);
}

} // namespace Feldra::Runtime::Nature
