// BreedAttributesContainer: the ten breed attributes of a plant (amounts from -1 to 1 that reshape
// its joints and sizes; 0 changes nothing) and the sources of its curves and voice. A value type:
// a blueprint holds its own and every save record holds its own copy, so changing one plant's
// attributes never reaches another plant of the same type.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>

namespace Gruvio {

struct BreedAttributesContainer;

// One plant of a cross as Combine reads it (the plant character fills it from its record,
// blueprint and voice).
struct BreedParent {
    // The base: its record's attributes. The partner: its record's when it is cross-bred, else its
    // blueprint's; a source id above 666 in it is replaced by baseType, and stays replaced.
    BreedAttributesContainer* attributes = nullptr;
    bool isCrossBred = false;
    // The record's base type, the blueprint's type and the blueprint's first parent (or its type).
    PlantTypeID baseType = PlantTypeID::None;
    PlantTypeID blueprintType = PlantTypeID::None;
    PlantTypeID nonCrossBreedBaseType = PlantTypeID::None;
    float voicePitch = 1.0f;
};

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

    // A cross's attributes: each the partner's times a (0.5 to 2, drawn), plus the base's own when
    // the base is itself cross-bred, cut to [-1, 1]; the curves of the partner (or its source)
    // blended in 0.1 more than the base's, from 0.5 up to 1; the voice of the base's blueprint for a
    // Venus flytrap base, else drawn between the partner's and the base's source; the pitch drawn
    // between the two plants' pitches. Draws two or three numbers in [0, 1] from draw, in the order
    // a, voice (not for a Venus flytrap base), pitch. A parent without attributes counts as a new
    // container.
    static BreedAttributesContainer Combine(const BreedParent& base, const BreedParent& partner,
                                            const std::function<float()>& draw);

    // The attribute of that influence; 666 for a number outside the enumeration.
    float GetInfluenceFactor(InfluenceType influence) const;
    // The sum of the ten attributes in influence order.
    float GetHash() const;

    bool operator==(const BreedAttributesContainer&) const = default;

    // Reads the authored fields present in an object (names as above); others keep their values.
    void ReadJson(const nlohmann::json& json);
};

} // namespace Gruvio
