// BioSphere: one habitat sphere of the ecosystem grid, a circle on the map that measures what lies
// under it (the shares of water, flat land and mountain ground, and the crown share of each tree
// kind), decides from them which habitats it supports, offers itself as a home to the populations
// it supports, grows the undergrowth and wild food of its undergrowth habitats, and spawns an
// animal where the child's work falls inside it. Owned by the grid (BioGrid), it lives as long as
// the grid. Shares are cached and measured again only when the world's ground or tree version
// moves; the registers are fixed arrays of 128 handles reused across evaluations.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/world/VegetationWorld.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>
#include <vector>

namespace Feldra::Runtime::Nature {

class AnimalController;
class AnimalPopulationInstance;
class FoodGameObject;
class NatureController;
class SubFoilageController;
class SubFoilageInstance;
struct HabitatSO;
struct SubFoilageHabitat;
struct SubFoilageObject;

class GAMES_NATURE_API BioSphere {
public:
    static constexpr int kRegisterSize = 128;

    BioSphere(engine::Vector2 position, float radius, int maxFood, bool animalSphere);

    // Takes the world root, the animal registry and the undergrowth controller.
    void Start();
    // Hands in the parts Start would take (tests; the grid passes its own).
    void Start(NatureController* world, AnimalController* animals, SubFoilageController* undergrowth);

    // One evaluation: shares, homes, undergrowth and food.
    void Evaluate(const std::vector<std::shared_ptr<AnimalPopulationInstance>>& animalPopulations,
                  const std::vector<std::shared_ptr<SubFoilageHabitat>>& subFoilageHabitats);
    // Whether the sphere supports the habitat (with the shares as last measured).
    bool Evaluate(const HabitatSO& habitat);
    // Whether a tree of the sphere has a density within [min, max] (inclusive).
    bool CheckTreeDencity(engine::Vector2 minMax);
    // A place for undergrowth or food of the habitat; the zero vector when none was found.
    engine::Vector2 GetFoilagePos(float r, float Radius, bool TreeHugger, float scale, const SubFoilageHabitat& hab);
    // Whether the animals inside leave room for one more member of the population.
    bool EvaluatePopulation(AnimalPopulationInstance& popInst);
    // One spawn attempt for the population, emitted from the place of the work.
    void SpawnAnimals(AnimalPopulationInstance& popInst, engine::Vector3 emitPos);
    bool HitTest(engine::Vector2 p) const;
    bool HitTest(float x, float z) const { return HitTest(engine::Vector2(x, z)); }
    // The food leaves the sphere's list (the food calls it when it is destroyed).
    void RemoveFood(const FoodGameObject* food);
    // A point inside the circle, at least padding from its rim.
    engine::Vector2 GetRandomPosition(float padding) const;

    // Measured shares (refreshed by Evaluate).
    void MeasureGround();
    void MeasureTrees();

    engine::Vector2 Position{0, 0};
    float Radius = 0;
    float waterP = 0, midP = 0, mountainP = 0;
    float birchP = 0, pineP = 0, spruceP = 0, alderP = 0, oakP = 0;
    float emptyP = 1;
    std::array<CollisionKey, kRegisterSize> treeRegister{};
    int treeCount = 0;
    bool gotTrees = false;
    std::array<CollisionKey, kRegisterSize> animalRegister{};
    int animalCount = 0;
    bool gotAnimals = false;
    // The world root, the animal registry and the undergrowth controller; a part that is gone is
    // never followed (its step is skipped).
    engine::Ref<NatureController> nc;
    engine::Ref<AnimalController> ac;
    engine::Ref<SubFoilageController> sfc;
    int lastGroundVersion = -1;
    int lastObjectVersion = 0;
    float treeP = 0;
    float totalArea_div = 0;
    std::vector<const SubFoilageHabitat*> activeSubFoilageHabitats;
    // Undergrowth grown here and still alive (the grid takes out each piece the controller removes).
    std::vector<SubFoilageInstance*> subFoilageInstances;
    bool AnimalSphere = false;
    int MaxFood = 0;
    // Wild food grown here and not yet destroyed (a destroyed one is never followed).
    std::vector<engine::Ref<FoodGameObject>> foodObjects;
    float lastFoodSpawn = 0;
    float lastWaterRing = 0;

private:
    // The tree query under the circle with the given radius into treeRegister.
    void QueryTrees(float radius);
    void QueryAnimals();
    void GrowUndergrowth(const SubFoilageHabitat& habitat);
    void GrowFood(const SubFoilageHabitat& habitat);
    void LoseHabitat(const SubFoilageHabitat& habitat);
    void LoseFood(const SubFoilageHabitat& habitat);
    SubFoilageInstance* SpawnPiece(const SubFoilageHabitat& habitat, const std::shared_ptr<SubFoilageObject>& kind,
                                   engine::Vector2 pos, float scale, bool useCollsion);
};

} // namespace Feldra::Runtime::Nature
