// CrossBreedEvolutionHub: which pairs of plant types make one of the authored special plants,
// built once from the plant hub (every blueprint whose two parents are set, in hub order).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"

#include <vector>

namespace Gruvio {

class PlantHub;

struct CrossBreedEvolutionInfo {
    PlantTypeID plantA = PlantTypeID::None;
    PlantTypeID plantB = PlantTypeID::None;
    PlantTypeID result = PlantTypeID::None;
    // The pair in either order.
    bool ShouldEvolve(PlantTypeID a, PlantTypeID b) const {
        return (a == plantA && b == plantB) || (a == plantB && b == plantA);
    }
    // The plant is either parent.
    bool ShouldEvolve(PlantTypeID plant) const { return plant == plantA || plant == plantB; }
};

class GAMES_PLANT_LAB_API CrossBreedEvolutionHub {
public:
    // Empty for a null hub.
    explicit CrossBreedEvolutionHub(const PlantHub* hub);

    // The first listed special plant of the pair, either order; None when there is none.
    PlantTypeID GetResultingCrossBreedEvolutionPlantType(PlantTypeID a, PlantTypeID b) const;
    bool ShouldEvolve(PlantTypeID a, PlantTypeID b) const {
        return GetResultingCrossBreedEvolutionPlantType(a, b) != PlantTypeID::None;
    }
    bool EvolvesFromCrossBreed(PlantTypeID plant) const;
    const std::vector<CrossBreedEvolutionInfo>& GetAllEvolutions() const { return _evolutions; }

private:
    std::vector<CrossBreedEvolutionInfo> _evolutions;
};

} // namespace Gruvio
