// BreedAttributesContainer: the ten breed attributes of a plant (amounts from -1 to 1 that reshape
// its joints and sizes; 0 changes nothing) and the sources of its curves and voice. A value type:
// a blueprint holds its own and every save record holds its own copy, so changing one plant's
// attributes never reaches another plant of the same type.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"

#include <nlohmann/json_fwd.hpp>

namespace Gruvio {

struct GAMES_PLANT_LAB_API BreedAttributesContainer {
    float size = 0.5f;
    float crookedness = 0.1f;
    float bodySize = 0.1f;
    float headSize = 0.5f;
    float mouthSize = 0.5f;
    float eyeSize = 0.5f;
    float branchiness = 0.5f;
    float blobbiness = 0.5f;
    float animationSpeed = 0.5f;
    float walkingSpeed = 0.5f;
    // The plant type whose animation curves a cross-breed blends in, and by how much.
    PlantTypeID plantIdCurves = PlantTypeID::None;
    float curveCombineValue = 0.5f;
    // The plant type whose voice a cross-breed uses, and its pitch.
    PlantTypeID plantIdVoiceHub = PlantTypeID::None;
    float combinedPitchValue = 0.5f;

    // A source id above this in an authored container stands for the plant itself.
    static constexpr int kSelfSourceId = 666;

    // The attribute of that influence; 666 for a number outside the enumeration.
    float GetInfluenceFactor(InfluenceType influence) const;
    // The sum of the ten attributes in influence order.
    float GetHash() const;

    bool operator==(const BreedAttributesContainer&) const = default;

    // Reads the authored fields present in an object (names as above); others keep their values.
    void ReadJson(const nlohmann::json& json);
};

} // namespace Gruvio
