// The tree controller: places and removes trees, keeps their neighbour counts, grows the initial
// forests when the world starts and answers nearest-tree queries over the trees by x and z. The
// trees are records it owns; their segments draw them and report when one is gone.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/world/TreeBrush.h"
#include "games/nature/world/TreeObjectInstance.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API TreeController : public engine::Component {
public:
    TreeController();
    // A copy (an instantiated template) takes the settings, never the records.
    TreeController(const TreeController& other);
    ~TreeController() override;

    // The enabled controller, or null.
    static TreeController* Instance();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Frees the trees removed in an earlier frame.
    void Update() override;

    // The island the trees stand on; set before any tree is placed.
    void SetWorld(VegetationWorld* world) { natureController = world; }
    VegetationWorld* World() const { return natureController; }

    // A new tree at position (clamped into the map by the model's radius), or null when the place
    // is taken (unless collisions are ignored), or when brush or model is missing (logged).
    TreeObjectInstance* PlaceTree(engine::Vector2 position, const TreeBrush* treeBrush,
                                  std::shared_ptr<NatureObject> treeObject, bool ignoreCollision);
    // Takes the tree out of the trees by x and z and its neighbours' counts, destroys and frees it.
    void RemoveTree(TreeObjectInstance* tree);
    // The initial forests; once, when the world starts.
    void GenerateVegetation();
    void GeneratePathForest(engine::Vector2 p, const TreeBrush& brush, std::shared_ptr<NatureObject> object, float n,
                            int spread);
    void GenerateDenseForest(engine::Vector2 p, const TreeBrush& brush, std::shared_ptr<NatureObject> object, float n);

    // The nearest tree farther than 1 unit with a free perch / farther than 1 unit; null for none.
    TreeObjectInstance* NearestAvailableTree(engine::Vector2 position) const;
    TreeObjectInstance* NearestTree(engine::Vector2 position) const;
    int GetNumberOfTrees() const;

    // The brush of a kind; null (logged) for None or a kind without a brush.
    const TreeBrush* BrushFor(TreeCategory category) const;
    // The brush at an index of treeBrushes; null (logged) when the index is out of range.
    const TreeBrush* BrushAt(int index) const;

    int InitialForests = 5;
    engine::Vector2 ForestsTreeRange{6, 14};
    float DenseForestPercentage = 0.5f;
    float ForestTreesInnerSpread = 3;
    int ForestIterations = 5;
    float ForestSpread = 1;
    float TreeDensityRadius = 10;
    std::vector<std::shared_ptr<TreeBrush>> treeBrushes;

private:
    VegetationWorld* natureController = nullptr;
    std::unordered_map<TreeObjectInstance*, std::unique_ptr<TreeObjectInstance>> owned;
    std::vector<std::unique_ptr<TreeObjectInstance>> graveyard;
};

} // namespace Feldra::Runtime::Nature
