// Placing and removing trees, their neighbour counts, the initial forests and the nearest-tree
// queries. The trees by x and z are a k-d tree among the game's statics (emptied on the way out).
//
// [SECTION] the trees by x and z
// [SECTION] the controller's life
// [SECTION] placing and removing
// [SECTION] the initial forests
// [SECTION] queries
#include "games/nature/world/TreeController.h"

#include "games/nature/base/Statics.h"
#include "games/nature/kit/KdTree.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/io/ProcessState.h"

#include <cmath>
#include <functional>
#include <string>

namespace Feldra::Runtime::Nature {

// [SECTION] the trees by x and z

namespace {

using TreePlacements = KdTree<TreeObjectInstance*>;

// Every tree by its planting x and z, two entries to a leaf.
std::unique_ptr<TreePlacements>& BirdPlacementsSlot() {
    // Built on first use, so it exists whenever another static's initialiser asks for it.
    static std::unique_ptr<TreePlacements> placements = std::make_unique<TreePlacements>(2);
    return placements;
}
TreePlacements& BirdPlacements() { return *BirdPlacementsSlot(); }

TreeController*& TreeControllerSlot() {
    static TreeController* slot = nullptr;
    return slot;
}

// The entries are bare tree pointers, so a reset swaps in an empty k-d tree and forgets the
// controller; nothing from the previous run can then be reached.
const bool kTreePlacementsReset = engine::ProcessState::Register(
    kStaticsScope, engine::ProcessState::Stage::Services, "world: the trees by x and z", [] {
        BirdPlacementsSlot() = std::make_unique<TreePlacements>(2);
        TreeControllerSlot() = nullptr;
    });

void AddPlacement(engine::Vector2 p, TreeObjectInstance* tree) { BirdPlacements().Add(p, tree); }

// Removes the entry with this position and this tree.
void RemovePlacement(engine::Vector2 p, TreeObjectInstance* tree) { BirdPlacements().Remove(p, tree); }

TreeObjectInstance* NearestPlacement(engine::Vector2 p, const TreePlacements::Validator& accept) {
    return BirdPlacements().NearestNeighbor(p, accept).data;
}

// The 2D y is the world's z; height plays no part in placing or searching.
engine::Vector2 XZ(engine::Vector3 v) { return {v.x, v.z}; }

// Each part is -1, 0 or 1. The pair can be (0, 0), which means no move, and a diagonal is about
// 1.41 long.
engine::Vector2 RandomIntDirection() {
    return {static_cast<float>(engine::Random::Range(-1, 2)), static_cast<float>(engine::Random::Range(-1, 2))};
}

engine::Vector2 ClampInto(engine::Vector2 p, float lo, float hi) {
    return {engine::Mathf::Clamp(p.x, lo, hi), engine::Mathf::Clamp(p.y, lo, hi)};
}

} // namespace

// [SECTION] the controller's life

TreeController::TreeController() = default;

// The list names the settings one by one, so a new setting must be added here or copies will get
// its default. owned and graveyard are left out: their unique_ptrs cannot be copied, and the trees
// stay with the original. The brushes and the world are shared.
TreeController::TreeController(const TreeController& other)
    : engine::Component(other), InitialForests(other.InitialForests), ForestsTreeRange(other.ForestsTreeRange),
      DenseForestPercentage(other.DenseForestPercentage), ForestTreesInnerSpread(other.ForestTreesInnerSpread),
      ForestIterations(other.ForestIterations), ForestSpread(other.ForestSpread),
      TreeDensityRadius(other.TreeDensityRadius), treeBrushes(other.treeBrushes),
      natureController(other.natureController) {}

TreeController::~TreeController() {
    // Cleared only when it is this controller, so the end of an older one does not unset its
    // successor.
    if (TreeControllerSlot() == this) TreeControllerSlot() = nullptr;
}

TreeController* TreeController::Instance() { return TreeControllerSlot(); }

// The controller enabled last wins.
void TreeController::OnEnable() { TreeControllerSlot() = this; }

void TreeController::OnDisable() {
    if (TreeControllerSlot() == this) TreeControllerSlot() = nullptr;
}

// RemoveTree parks records here, so a removed tree's pointer stays readable until this runs.
void TreeController::Update() { graveyard.clear(); }

void TreeController::OnDestroy() {
    // The trees go with their controller: none is left for a later visit to find.
    for (auto& [tree, record] : owned) {
        // The entry is found by position and tree, so it goes while the record can still be read.
        // Neighbour counts are left alone, as all of this controller's trees go together.
        RemovePlacement(XZ(tree->PlantingPosition()), tree);
        tree->Destroy();
    }
    owned.clear();
    graveyard.clear();
}

// [SECTION] placing and removing

TreeObjectInstance* TreeController::PlaceTree(engine::Vector2 position, const TreeBrush* treeBrush,
                                              std::shared_ptr<NatureObject> treeObject, bool ignoreCollision) {
    if (!natureController) {
        engine::Debug::LogWarning("[Trees] No island to plant on");
        return nullptr;
    }
    if (!treeBrush || !treeObject) {
        engine::Debug::LogWarning("[Trees] A tree without a brush or a model is not planted");
        return nullptr;
    }
    VegetationWorld& world = *natureController;
    const float r = treeObject->Radius;
    // Keeps the whole crown on the map. Example: with size 100 and radius 2, the position (-5, 50)
    // becomes (2, 50).
    const engine::Vector2 p = ClampInto(position, r, world.Size() - r);
    // Only the crown's radius is tested, against other crowns and nests.
    if (!ignoreCollision && world.TestCollisionMasked(p, r, VegetationMask::Tree | VegetationMask::Nest))
        return nullptr;
    // Must run before the new crown is placed, or the tree would find itself and count as its own
    // neighbour. The size of this list becomes its Density below.
    const std::vector<CollisionKey> neighbours = world.AllCollisionsMasked(p, TreeDensityRadius, VegetationMask::Tree);
    for (CollisionKey key : neighbours)
        if (auto* neighbour = dynamic_cast<TreeObjectInstance*>(CollisionRefObject::GetByPtr(key)))
            ++neighbour->Density;
    int segmentId = 0;
    int stemSegmentId = 0;
    // A tree takes two collisions at one point: the crown under Tree, which blocks other trees,
    // and the narrower stem under TreeStem. Both keys go to the record. The crown's segment is the
    // one that gets the tree; the stem's is not used.
    const CollisionKey crown = world.PlaceCollision(p, r, VegetationMask::Tree, segmentId);
    const CollisionKey stem = world.PlaceCollision(p, treeObject->StemRadius, VegetationMask::TreeStem, stemSegmentId);
    const float y = world.GetDepth(p.x, p.y);
    // A lean of up to 5 degrees about x and z with any heading about y, so trees sharing a model
    // look different.
    const engine::Quaternion rotation = engine::Quat::Euler(
        engine::Random::Range(-5.0f, 5.0f), engine::Random::Range(0.0f, 360.0f), engine::Random::Range(-5.0f, 5.0f));
    // treeObject is moved from here, so its radius and stem radius have to be read above this
    // line.
    auto record = std::make_unique<TreeObjectInstance>(natureController, std::move(treeObject),
                                                       engine::Vector3(p.x, y, p.y), rotation, crown, stem);
    // Taken before the record moves into owned. The tree itself does not move in memory, so the
    // pointer serves as the key and as the caller's handle.
    TreeObjectInstance* tree = record.get();
    tree->Density = static_cast<int>(neighbours.size());
    // A bare pointer: the brush has to outlive any use the tree makes of it.
    tree->OriginTreeBrush = treeBrush;
    tree->MaxGrowth = engine::Random::Range(treeBrush->TreesMinMaxGrowth, treeBrush->TreesMaxMaxGrowth);
    owned.emplace(tree, std::move(record));
    // Stored under the clamped p, not the requested position, to match the planting position that
    // removal looks up.
    AddPlacement(p, tree);
    world.AddTreeToSegment(segmentId, tree);
    return tree;
}

void TreeController::RemoveTree(TreeObjectInstance* tree) {
    // The lookup compares addresses and does not read the tree.
    auto it = owned.find(tree);
    if (it == owned.end()) return; // not ours, or removed already
    const engine::Vector2 p = XZ(tree->PlantingPosition());
    RemovePlacement(p, tree);
    // Searches with the centre and radius PlaceTree used. Changing TreeDensityRadius while trees
    // stand would lower the counts of a different set of trees.
    if (natureController)
        for (CollisionKey key : natureController->AllCollisionsMasked(p, TreeDensityRadius, VegetationMask::Tree))
            if (auto* neighbour = dynamic_cast<TreeObjectInstance*>(CollisionRefObject::GetByPtr(key)))
                --neighbour->Density;
    tree->Destroy();
    // Freed on the controller's next frame: the segment that reported it may still be walking
    // its list.
    graveyard.push_back(std::move(it->second));
    // The record has to be moved out before this, or erasing the entry would free it at once.
    owned.erase(it);
}

// [SECTION] the initial forests

void TreeController::GenerateVegetation() {
    // This also keeps InitialForests above 0 for the division below.
    if (!natureController || treeBrushes.empty() || !treeBrushes.front() || InitialForests <= 0) {
        engine::Debug::LogWarning("[Trees] No brushes: the island starts without forests");
        return;
    }
    const float S = natureController->Size();
    const auto first = treeBrushes.front()->GetRandomTree();
    if (!first) return;
    const float r0 = first->Radius;
    // The step between forests, which comes to 0.3 * S * r0 * sqrt(2 / InitialForests). Example:
    // size 100, radius 2 and 5 forests give about 38, so at ForestSpread 1 a step is 38 to 76
    // units on each axis that moves.
    const float R = 0.3f * std::sqrt(S * S * 2.0f * engine::Mathf::PI * r0 * r0 / InitialForests / engine::Mathf::PI);
    // Keeps a margin of 5 percent of the map on each side.
    auto randomPoint = [S] {
        return engine::Vector2(engine::Random::Range(0.05f * S, 0.95f * S),
                               engine::Random::Range(0.05f * S, 0.95f * S));
    };
    engine::Vector2 p = randomPoint();
    // With 5 forests and a share of 0.5, forests 0, 1 and 2 are dense (0, 0.2, 0.4) and 3 and 4
    // are paths. Dense ones follow the walk of p, while a path starts at a fresh random point.
    for (int i = 0; i < InitialForests; ++i) {
        const auto& brush = treeBrushes[engine::Random::Range(0, static_cast<int>(treeBrushes.size()))];
        auto object = brush ? brush->GetRandomTree() : nullptr;
        const engine::Vector2 d = RandomIntDirection();
        p = ClampInto(p + d * engine::Random::Range(R * ForestSpread, 2 * R * ForestSpread), 0, S);
        const float n = engine::Random::Range(ForestsTreeRange.x, ForestsTreeRange.y);
        // A brush without models loses its turn: i and p have moved on, and no other brush takes
        // its place.
        if (!object) continue;
        // The share of forests so far, as a fraction: the first DenseForestPercentage of them are dense.
        if (static_cast<float>(i) / static_cast<float>(InitialForests) < DenseForestPercentage)
            GenerateDenseForest(p, *brush, object, n);
        else GeneratePathForest(randomPoint(), *brush, object, n, ForestIterations);
    }
}

void TreeController::GenerateDenseForest(engine::Vector2 p, const TreeBrush& brush,
                                         std::shared_ptr<NatureObject> object, float n) {
    if (!object) return;
    const float r = object->Radius;
    // Half the side of a square grid with 1 unit between points. Example: radius 2 and n 10 give
    // 4, so offsets run from -4 to 3 and 64 places are tried. PlaceTree refuses those that
    // overlap, which sets the real spacing. When r * n is below 5, k is 0 and nothing is planted.
    const int k = static_cast<int>(r * n * 0.2f);
    for (int i = -k; i < k; ++i)
        for (int j = -k; j < k; ++j) {
            // A shift of up to half a radius on each axis hides the grid.
            const engine::Vector2 q(p.x + i + engine::Random::Range(-r / 2, r / 2),
                                    p.y + j + engine::Random::Range(-r / 2, r / 2));
            if (TreeObjectInstance* tree = PlaceTree(q, &brush, object, false))
                tree->GrowTo(engine::Random::Range(brush.TreesMinMaxGrowth, brush.TreesMaxMaxGrowth));
        }
}

void TreeController::GeneratePathForest(engine::Vector2 p, const TreeBrush& brush, std::shared_ptr<NatureObject> object,
                                        float n, int spread) {
    if (!object || !natureController) return;
    const float r = object->Radius;
    const float S = natureController->Size();
    // Runs spread - 1 times: 5 gives 4 stops, and 1 or less plants nothing.
    for (int step = 0; step < spread - 1; ++step) {
        engine::Vector2 d = RandomIntDirection();
        // Makes diagonal steps as long as straight ones. The zero vector is skipped, since
        // normalising it would give NaN and spoil p for all later stops.
        if (d.x != 0 || d.y != 0) d = glm::normalize(d);
        p = ClampInto(p + d * engine::Random::Range(r * ForestTreesInnerSpread, 2 * r * ForestTreesInnerSpread), 0, S);
        // n may be fractional: 6.5 gives 7 tries. Each try may fail, so fewer trees can stand.
        for (int i = 0; i < n; ++i) {
            const float a = engine::Random::Range(0.0f, 2 * engine::Mathf::PI);
            // A point on the rim of the brush around p, not inside it.
            engine::Vector2 q = p + engine::Vector2(std::sin(a), std::cos(a)) * brush.BrushRadius;
            q = natureController->PosSafe2DWithScatter(q, r);
            // Grows to the limit PlaceTree drew for this tree, where a dense forest draws a second
            // value from the same range.
            if (TreeObjectInstance* tree = PlaceTree(q, &brush, object, false)) tree->GrowTo(tree->MaxGrowth);
        }
    }
}

// [SECTION] queries

TreeObjectInstance* TreeController::NearestAvailableTree(engine::Vector2 position) const {
    return NearestPlacement(position, [](engine::Vector2 from, const KdPosition<TreeObjectInstance*>& entry) {
        // Skips a tree the caller is already at, so a search from a tree's own position finds
        // another one. The distance is tested before the perches.
        return glm::distance(from, entry.position) > 1.0f && entry.data->HasAvailableBirdPlacements();
    });
}

TreeObjectInstance* TreeController::NearestTree(engine::Vector2 position) const {
    return NearestPlacement(position, [](engine::Vector2 from, const KdPosition<TreeObjectInstance*>& entry) {
        return glm::distance(from, entry.position) > 1.0f;
    });
}

// Counts the shared k-d tree, not owned, so it includes trees placed by any controller.
int TreeController::GetNumberOfTrees() const { return BirdPlacements().Count(); }

const TreeBrush* TreeController::BrushAt(int index) const {
    // An empty slot is treated like a bad index. The returned pointer stays owned by treeBrushes.
    if (index < 0 || index >= static_cast<int>(treeBrushes.size()) || !treeBrushes[index]) {
        engine::Debug::LogWarning("[Trees] No tree brush at index " + std::to_string(index));
        return nullptr;
    }
    return treeBrushes[index].get();
}

const TreeBrush* TreeController::BrushFor(TreeCategory category) const {
    // None returns before BrushAt, so it gives null without a log line.
    if (category == TreeCategory::None) return nullptr;
    // The kind is used directly as the index, so treeBrushes must keep the order LoadAll returns.
    return BrushAt(static_cast<int>(category));
}

} // namespace Feldra::Runtime::Nature
