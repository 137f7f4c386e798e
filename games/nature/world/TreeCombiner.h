// The trees of one segment merged into one mesh (and one shadow mesh) while they stand still, so
// the segment draws them in one call; rebuilt when a tree changes, joins or leaves.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace Feldra::Runtime::Nature {

class TreeObjectInstance;

class GAMES_NATURE_API TreeCombiner {
public:
    void AddTree(TreeObjectInstance* tree);
    void RemoveTree(TreeObjectInstance* tree);
    // Rebuilds both meshes from the trees' meshes (the LOD ones when asked); with no trees both
    // are dropped.
    void Combine(bool useLODMeshs);

    std::vector<TreeObjectInstance*> trees;
    std::vector<engine::CombineInstance> combineInstanceArray;
    engine::Ref<engine::Mesh> mesh;
    engine::Ref<engine::Mesh> shadowMesh;
    engine::Bounds Bounds;
};

} // namespace Feldra::Runtime::Nature
