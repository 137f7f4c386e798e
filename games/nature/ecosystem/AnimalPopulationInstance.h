// AnimalPopulationInstance: the run-time state of one population, made by the grid when it starts:
// the spheres that are its homes, its living members and the work events and times that space out
// its spawns.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/ecosystem/AnimalPopulation.h"

#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace Feldra::Runtime::Nature {

class AnimalObjectInstance;
class BioSphere;

class GAMES_NATURE_API AnimalPopulationInstance {
public:
    explicit AnimalPopulationInstance(std::shared_ptr<AnimalPopulation> masterPopulation);

    // Appends a home, then tells every member (a member without a home takes it).
    void AddBioSphere(BioSphere* bioSphere);
    // Takes the home out first, then tells every member, so none looks for a new home in it.
    void RemoveBioSphere(BioSphere* bioSphere);
    bool HasBioSphere(const BioSphere* bioSphere) const;
    // Enough work since the last spawn, enough time since it, and room for one more member.
    bool CanSpawn() const;
    // A member was spawned now: the work count starts again.
    void OnSpawn();
    // The nearest home by its centre (the first of equal ones), or null; a home 316 units away or
    // more (99999 squared) is never chosen.
    BioSphere* FindClosestBioAvalibleBioSphere(engine::Vector2 pos) const;

    // The record joins in its constructor and leaves when it is destroyed.
    void AddAnimal(AnimalObjectInstance* animal);
    void RemoveAnimalRecord(AnimalObjectInstance* animal);

    std::shared_ptr<AnimalPopulation> MasterPopulation;
    std::vector<BioSphere*> AvailableBioSpheres;
    std::vector<AnimalObjectInstance*> Animals;
    float lastSpawnTime = 0;
    bool HasBeenActivated = false;
    // Work events (trees of the population's brush grown, terrain strokes) since the last spawn.
    int TreeCount = 0;
    int treeLimit = 0;
    // When a member last ate a loved food (the ground animals' eating writes it).
    float LastFavTime = -9999;

private:
    // Tells every member (a copy of the list: a member may leave while it is told).
    void NotifyMembers(BioSphere* bioSphere, bool added);
};

} // namespace Feldra::Runtime::Nature
