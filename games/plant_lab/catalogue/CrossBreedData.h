// CrossBreedData: what makes one plant record different from its blueprint: its breed attributes,
// colour set, eye, mouth, personality, accessories and movement values. Ordinary plants carry
// their blueprint's attributes, colour set and weight; only cross-breeding fills the rest.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/BreedAttributesContainer.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"

#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

namespace Gruvio {

struct GAMES_PLANT_LAB_API CrossBreedData {
    BreedAttributesContainer breedAttributes;
    std::int32_t colorSetIndex = 0;
    std::vector<AccessoryID> blobAccessories;
    std::vector<AccessoryID> branchAccessories;
    AccessoryID mouthID = AccessoryID::None;
    AccessoryID eyeID = AccessoryID::None;
    PersonalityType personality = PersonalityType::None;
    float acceleration = 0.0f;
    engine::Vector3 maxVelocity{0.0f, 0.0f, 0.0f};
    float stiffness = 0.0f;
    float weight = 0.0f;

    bool operator==(const CrossBreedData&) const = default;

    // Reads the authored fields present in an object; others keep their values.
    void ReadJson(const nlohmann::json& json);
};

} // namespace Gruvio
