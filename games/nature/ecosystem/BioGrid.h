// BioGrid: the ecosystem grid. It lays two overlapping lattices of habitat spheres over the square
// map (SphereCount per row of the main one, the offset one in its gaps: 181 spheres for 10; the
// main lattice's border spheres are never animal homes), evaluates one sphere per evaluation
// interval in a random order that visits every sphere once per pass, runs one full pass 0.2 s
// after it starts, and turns the child's work (a tree of a population's brush grown, a raise or
// dig step) into spawn attempts of the spheres under it.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/ecosystem/AnimalPopulation.h"
#include "games/nature/ecosystem/AnimalPopulationInstance.h"
#include "games/nature/ecosystem/BioSphere.h"
#include "games/nature/world/SubFoilageObject.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API BioGrid : public GamesKit::Zuduze::SingleBehaviour<BioGrid> {
public:
    BioGrid();
    // A copy (an instantiated template) takes the settings, never the spheres or states.
    BioGrid(const BioGrid& other);
    ~BioGrid() override;

    void Start() override;
    void Update() override;

    // A work event at a world point (its x and z are used) for a population: its work count grows
    // by one and every sphere under the point makes one spawn attempt. A population without a
    // state does nothing.
    void SpawnAnimals(engine::Vector3 mapPos, const AnimalPopulation* animalPopulation);
    // The same with the population named (a tool's or brush's name); an unknown name does nothing.
    void SpawnAnimals(engine::Vector3 mapPos, std::string_view populationName);
    // The state of a population, or null.
    AnimalPopulationInstance* FindPopulation(const AnimalPopulation* population) const;
    AnimalPopulationInstance* FindPopulation(std::string_view name) const;

    // Builds the lattices and the states (Start's first steps; a test may call it alone).
    void BuildSpheres(float mapSize);
    // One step of the per-frame scheduling: the next sphere of the pass is evaluated.
    void EvaluateNext();
    // Every sphere once, in array order (the first pass's body).
    void EvaluateAll();

    // Settings.
    int SphereCount = 10;
    int MaxFoodPerSphere = 2;
    std::vector<std::shared_ptr<AnimalPopulation>> AnimalPopulations;
    std::vector<std::shared_ptr<SubFoilageHabitat>> SubFoilageHabitats;
    float evaluateInterval = 0.01f;

    // State.
    std::vector<std::shared_ptr<AnimalPopulationInstance>> Populations;
    std::vector<std::unique_ptr<BioSphere>> spheres;
    float evaluateTimer = 0;
    std::vector<BioSphere*> bioSpheres;
    std::vector<BioSphere*> activeList;
    std::vector<BioSphere*> inactiveList;

private:
    engine::Routine FirstPass();
};

// Registers the grid's and the registry's component types by name (the front door calls it).
GAMES_NATURE_API void RegisterHabitatGridTypes();

} // namespace Feldra::Runtime::Nature
