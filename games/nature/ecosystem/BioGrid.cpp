// The ecosystem grid: the two lattices, the per-frame scheduling of evaluations, the first full
// pass and the work events of the tools.
#include "games/nature/ecosystem/BioGrid.h"

#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/SubFoilageController.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

#include <algorithm>
#include <string>

namespace Feldra::Runtime::Nature {

BioGrid::BioGrid() = default;

// Both vectors copy shared pointers, so the two grids share the same population and habitat
// objects. Templates resolved into a habitat by one grid are therefore seen by the other. The
// evaluation timer and the lists start out empty until BuildSpheres runs.
BioGrid::BioGrid(const BioGrid& other)
    : SingleBehaviour(other), SphereCount(other.SphereCount), MaxFoodPerSphere(other.MaxFoodPerSphere),
      AnimalPopulations(other.AnimalPopulations), SubFoilageHabitats(other.SubFoilageHabitats),
      evaluateInterval(other.evaluateInterval) {}

BioGrid::~BioGrid() = default;

// Drops the old spheres and every plain pointer to them together, then lays the new ones. The new
// spheres know no world yet: until their Start is called, their Evaluate returns at once.
void BioGrid::BuildSpheres(float mapSize) {
    spheres.clear();
    bioSpheres.clear();
    activeList.clear();
    inactiveList.clear();
    Populations.clear();
    // One sphere per row at least two: the lattice's spacing divides the map by SphereCount - 1.
    const int S = std::max(SphereCount, 2);
    // For SphereCount 10 and a map of 180, n is 9, the spacing a is 20 and the radius r is 10,
    // which gives 100 + 81 = 181 spheres. The minimum of two above keeps the division by n away
    // from zero.
    const int n = S - 1;
    const float a = mapSize / static_cast<float>(n);
    const float r = a / 2;
    spheres.reserve(static_cast<size_t>(S * S + n * n));
    // Centres run from 0 to mapSize inclusive, so border circles hang partly off the map. The row
    // index i sets the second coordinate, which is the world's z, and j sets x.
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            // The spheres on the map's border are never homes of animals.
            const bool animalSphere = i != 0 && j != 0 && i != n && j != n;
            spheres.push_back(
                std::make_unique<BioSphere>(engine::Vector2(a * j, a * i), r, MaxFoodPerSphere, animalSphere));
        }
    // These centres sit in the middle of each square of four main ones: 10, 30 up to 170 in the
    // example. They lie within r of the gap between the four circles and overlap them, so one
    // point can be inside two spheres.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            spheres.push_back(
                std::make_unique<BioSphere>(engine::Vector2(r + a * j, r + a * i), r, MaxFoodPerSphere, true));
    for (auto& sphere : spheres) bioSpheres.push_back(sphere.get());
    activeList = bioSpheres;
    for (const auto& population : AnimalPopulations)
        Populations.push_back(std::make_shared<AnimalPopulationInstance>(population));
    // Starting at a full interval lets the first Update evaluate a sphere without waiting.
    evaluateTimer = evaluateInterval;
}

namespace {

// A habitat's food by template name from the food registry's templates ("Food/Mushroom" is the
// template of kind Mushroom); a name without one is logged and left out.
void ResolveFoodTemplates(SubFoilageHabitat& habitat, const SubFoilageController* registry) {
    // Habitats are shared between copies of the grid, so a list that already holds templates is
    // kept and not filled a second time.
    if (!habitat.FoodTemplates.empty()) return;
    for (const std::string& name : habitat.Foods) {
        engine::Ref<FoodGameObject> found;
        if (registry)
            for (const auto& food : registry->FoodPrefabs)
                if (food && "Food/" + std::string(ToString(food->FoodCategory)) == name) found = food;
        if (found) habitat.FoodTemplates.push_back(found);
        else engine::Debug::LogWarning("[Undergrowth] " + habitat.Name + ": no food template " + name);
    }
}

} // namespace

// The spheres must exist before they are started, and the templates must be resolved before the
// first evaluation grows food. Without a world the map size is 0: every sphere has radius 0, which
// HitTest never matches.
void BioGrid::Start() {
    NatureController* world = NatureController::Instance();
    if (!world) engine::Debug::LogWarning("BioGrid: no world root; the grid measures nothing");
    BuildSpheres(world ? world->Size : 0);
    SubFoilageController* undergrowth = SubFoilageController::Instance();
    for (auto& habitat : SubFoilageHabitats)
        if (habitat) ResolveFoodTemplates(*habitat, undergrowth);
    for (BioSphere* sphere : bioSpheres) sphere->Start(world, AnimalController::Instance().get(), undergrowth);
    if (undergrowth) {
        // A piece the controller removes (a habitat lost, the ground changed) leaves its sphere's list.
        // The grid is held weakly: its spheres hold the controller, which holds this listener.
        undergrowth->OnRemoved.Add(
            [weakGrid = engine::WeakRef<BioGrid>(SelfRef<BioGrid>())](SubFoilageInstance* piece) {
                auto grid = weakGrid.Lock();
                if (!grid) return;
                for (BioSphere* sphere : grid->bioSpheres) std::erase(sphere->subFoilageInstances, piece);
            });
    }
    StartCoroutine(FirstPass());
}

// Update already evaluates single spheres during the wait. The full pass leaves activeList and
// inactiveList alone, so the random pass in progress simply carries on.
engine::Routine BioGrid::FirstPass() {
    co_await engine::WaitForSeconds(0.2f);
    EvaluateAll();
}

void BioGrid::EvaluateAll() {
    for (BioSphere* sphere : bioSpheres) sphere->Evaluate(Populations, SubFoilageHabitats);
}

// Draws without replacement: the chosen sphere moves to inactiveList, and the lists swap once
// activeList runs empty. The upper bound of Range is exclusive, so the index stays inside the
// list.
void BioGrid::EvaluateNext() {
    if (activeList.empty()) std::swap(activeList, inactiveList);
    if (activeList.empty()) return;
    const size_t index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(activeList.size())));
    BioSphere* sphere = activeList[index];
    sphere->Evaluate(Populations, SubFoilageHabitats);
    activeList.erase(activeList.begin() + static_cast<std::ptrdiff_t>(index));
    inactiveList.push_back(sphere);
    if (activeList.empty()) std::swap(activeList, inactiveList);
}

void BioGrid::Update() {
    evaluateTimer += engine::Time::deltaTime();
    if (evaluateTimer < evaluateInterval) return;
    // Resetting to zero drops the overshoot, so a frame evaluates at most one sphere. At 60 frames
    // a second with an interval of 0.01, each frame evaluates one, and a pass over 181 spheres
    // takes about 3 seconds.
    evaluateTimer = 0;
    EvaluateNext();
}

// Compares by identity, not by name. Populations owns the result, and BuildSpheres replaces those
// states, so don't keep the pointer across a rebuild.
AnimalPopulationInstance* BioGrid::FindPopulation(const AnimalPopulation* population) const {
    if (!population) return nullptr;
    for (const auto& state : Populations)
        if (state->MasterPopulation.get() == population) return state.get();
    return nullptr;
}

AnimalPopulationInstance* BioGrid::FindPopulation(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const auto& state : Populations)
        if (state->MasterPopulation && state->MasterPopulation->Name == name) return state.get();
    return nullptr;
}

namespace {

// The work count grows once per event, before the attempts and even if no sphere is hit. With
// spacing 20, the point (15, 15) is about 7.1 from both (20, 20) and (10, 10), so two spheres each
// make an attempt.
void SpawnOnWork(const std::vector<BioSphere*>& spheres, AnimalPopulationInstance* state, engine::Vector3 mapPos) {
    if (!state) return;
    ++state->TreeCount;
    for (BioSphere* sphere : spheres)
        if (sphere->HitTest(mapPos.x, mapPos.z)) sphere->SpawnAnimals(*state, mapPos);
}

} // namespace

void BioGrid::SpawnAnimals(engine::Vector3 mapPos, const AnimalPopulation* animalPopulation) {
    SpawnOnWork(bioSpheres, FindPopulation(animalPopulation), mapPos);
}

void BioGrid::SpawnAnimals(engine::Vector3 mapPos, std::string_view populationName) {
    SpawnOnWork(bioSpheres, FindPopulation(populationName), mapPos);
}

void RegisterHabitatGridTypes() {
    engine::TypeRegistry::Register<BioGrid>();
    engine::TypeRegistry::Register<AnimalController>();
}

} // namespace Feldra::Runtime::Nature
