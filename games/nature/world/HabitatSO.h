// HabitatSO: the least shares of ground and tree crowns a habitat sphere must measure to support a
// habitat. Two kinds stand on it: an animal population (ecosystem/AnimalPopulation.h) and an
// undergrowth habitat (SubFoilageHabitat, world/SubFoilageObject.h). Read from the JSON of their
// assets by the field names below; a missing field keeps its default, a bad one is logged and
// keeps it.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Feldra::Runtime::Nature {

struct GAMES_NATURE_API HabitatSO {
    virtual ~HabitatSO() = default;

    // Least share of the ground under the sphere that is water, flat land or mountain (0 to 1).
    float WaterPercent = 0;
    float MidPercent = 0;
    float MountainPercent = 0;
    // Least crown share of each tree kind (crown area over the sphere's area; may pass 1).
    float BirchPercent = 0;
    float PinePercent = 0;
    float SprucePercent = 0;
    float AlderPercent = 0;
    float OakPercent = 0;
    // Least share of birch, pine and spruce crowns together, and least share without them.
    float TreePercent = 0;
    float EmptyPercent = 0;
    // The densities a tree must have to count where a tree share is asked for (inclusive).
    engine::Vector2 GeneralTreeDensity{0, 100};

    // Reads the thresholds above from an asset's JSON object; each problem is appended.
    void ReadThresholds(const nlohmann::json& json, std::vector<std::string>& problems);
};

} // namespace Feldra::Runtime::Nature
