// The special cross-breed table.
#include "games/plant_lab/catalogue/CrossBreedEvolutionHub.h"

#include "games/plant_lab/catalogue/PlantHub.h"

namespace Gruvio {

// Copies the parents and result of each special plant into a flat table that the queries scan in
// order. Nothing refreshes the table, so a plant hub filled or changed later needs a new object.
CrossBreedEvolutionHub::CrossBreedEvolutionHub(const PlantHub* hub) {
    if (!hub) return;
    for (const auto& b : hub->GetBlueprints())
        if (b && b->IsCrossBreedEvolution()) _evolutions.push_back({b->crossBreedA, b->crossBreedB, b->type});
}

PlantTypeID CrossBreedEvolutionHub::GetResultingCrossBreedEvolutionPlantType(PlantTypeID a, PlantTypeID b) const {
    // With two entries for the same pair, the one earlier in the plant hub wins.
    for (const auto& e : _evolutions)
        if (e.ShouldEvolve(a, b)) return e.result;
    return PlantTypeID::None;
}

bool CrossBreedEvolutionHub::EvolvesFromCrossBreed(PlantTypeID plant) const {
    for (const auto& e : _evolutions)
        if (e.ShouldEvolve(plant)) return true;
    return false;
}

} // namespace Gruvio
