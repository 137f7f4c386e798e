// Merging a segment's undergrowth into its mesh.
#include "games/nature/world/SubFoilageCombiner.h"

#include "games/nature/world/SubFoilageInstance.h"

#include <algorithm>

namespace Feldra::Runtime::Nature {

namespace {
bool SeenInOverview(const SubFoilageInstance* obj) { return obj->MasterObject && obj->MasterObject->VisibleInOverView; }
} // namespace

// overviewCount must match the listed pieces seen in the overview. It is adjusted by the kind's
// flag as it is at that moment, so the flag must not change between adding and removing.
void SubFoilageCombiner::AddObject(SubFoilageInstance* obj) {
    objects.push_back(obj);
    if (SeenInOverview(obj)) ++overviewCount;
}

// A piece that is not listed returns early and leaves the count alone.
void SubFoilageCombiner::RemoveObject(SubFoilageInstance* obj) {
    auto it = std::find(objects.begin(), objects.end(), obj);
    if (it == objects.end()) return;
    objects.erase(it);
    if (SeenInOverview(obj)) --overviewCount;
}

// With ten pieces, three of them seen in the overview, n is 3 there and 10 otherwise. At zero the
// mesh is dropped, so callers must expect a null mesh.
void SubFoilageCombiner::Combine(bool useLODMeshs, bool isOverView) {
    const size_t n = isOverView ? static_cast<size_t>(std::max(overviewCount, 0)) : objects.size();
    if (n == 0) {
        mesh = nullptr;
        Bounds = {};
        combineInstanceArray.clear();
        return;
    }
    if (combineInstanceArray.size() != n) combineInstanceArray.resize(n);
    size_t filled = 0;
    for (SubFoilageInstance* obj : objects) {
        // Keeps the writes inside the array should more pieces be seen than were counted.
        if (filled == n) break;
        if (isOverView && !SeenInOverview(obj)) continue;
        // Only merged pieces are marked; those the overview skips keep their flag.
        obj->HasFrozzen = true;
        obj->MeshCombineInstance.mesh = obj->MasterObject ? obj->MasterObject->GetMesh(useLODMeshs) : nullptr;
        combineInstanceArray[filled++] = obj->MeshCombineInstance;
    }
    std::vector<engine::CombineInstance> drawn;
    drawn.reserve(filled);
    // A piece without a mesh holds a slot but is left out of the merge.
    for (size_t i = 0; i < filled; ++i)
        if (combineInstanceArray[i].mesh) drawn.push_back(combineInstanceArray[i]);
    if (!mesh) mesh = engine::MakeRef<engine::Mesh>();
    mesh->CombineMeshes(drawn, true, true);
    Bounds = mesh->bounds();
}

} // namespace Feldra::Runtime::Nature
