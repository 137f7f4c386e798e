// The authored joint changes of breed shaping: per breed attribute (an influence), which joints
// (object names matched by a regular expression) move, turn and scale, and by how much at full
// influence. A plant blueprint holds its own container (breedConstraints); several plants can share
// one more through a BreedConstraintsBlueprint asset (sharedBreedConstraints). Authored as
//
//     { "attributeModificables": [
//         { "influence": "HeadSize",
//           "constraints": [ { "jointName": "^head_jnt_anim$", "counterModification": true,
//                              "constraint": { "offsetConstraints": [0, 0.04, 0],
//                                              "rotationConstraints": [0, 0, 8],
//                                              "minScaleModifier": 0.8, "maxScaleModifier": 1.3,
//                                              "minScaleAxisAffectance": [1, 1, 1],
//                                              "maxScaleAxisAffectance": [1, 1, 1],
//                                              "offsetSignBasedOnInfluenceSign": true,
//                                              "mirrorInfluence": false } } ] } ] }
//
// and a shared asset as { "$type": "Gruvio.BreedConstraintsBlueprint", "breedConstraints": {...} }.
// Every number is checked: an offset beyond 10 units, a turn beyond 360 degrees, a scale modifier
// or axis shape outside [0.05, 20], or anything that is not a finite number is refused (logged)
// and the field keeps its value; an entry that is not an object is left out.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/Blueprint.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"

#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Gruvio {

struct GAMES_PLANT_LAB_API JointConstraintContainer {
    // The offset follows the influence's sign (else a negative influence moves nothing).
    bool offsetSignBasedOnInfluenceSign = false;
    // The joint reacts to the influence's size only, whichever its sign.
    bool mirrorInfluence = false;
    // Local position change at full influence.
    engine::Vector3 offsetConstraints{0.0f};
    // Euler degrees at full influence.
    engine::Vector3 rotationConstraints{0.0f};
    // The scale factor at influence -1 and +1.
    float minScaleModifier = 1.0f;
    float maxScaleModifier = 1.0f;
    // The per-axis shape of the scale at influence -1 and +1.
    engine::Vector3 minScaleAxisAffectance{1.0f};
    engine::Vector3 maxScaleAxisAffectance{1.0f};

    void ReadJson(const nlohmann::json& json);
};

struct GAMES_PLANT_LAB_API JointModicationInfo {
    // A regular expression matched (anywhere) against object names.
    std::string jointName;
    // The joint's children keep their size and world position.
    bool counterModification = false;
    JointConstraintContainer constraint;

    void ReadJson(const nlohmann::json& json);
};

struct GAMES_PLANT_LAB_API AttributeModificationInfo {
    InfluenceType influence = InfluenceType::Size;
    std::vector<JointModicationInfo> constraints;

    void ReadJson(const nlohmann::json& json);
};

struct GAMES_PLANT_LAB_API BreedConstraintsContainer {
    std::vector<AttributeModificationInfo> attributeModificables;

    // The first entry of that influence, or null.
    const AttributeModificationInfo* GetAttributeModificationOfType(InfluenceType influence) const;
    void ReadJson(const nlohmann::json& json);
};

// A container several plant blueprints share.
class GAMES_PLANT_LAB_API BreedConstraintsBlueprint : public Blueprint {
public:
    BreedConstraintsContainer breedConstraints;

    void Deserialize(const nlohmann::json& json) override;
};

} // namespace Gruvio
