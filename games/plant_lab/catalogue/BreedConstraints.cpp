// The breed shaping's authored joint changes, read with every number checked.
#include "games/plant_lab/catalogue/BreedConstraints.h"

#include "games/plant_lab/catalogue/internal/JsonFields.h"

#include <nlohmann/json.hpp>

namespace Gruvio {

namespace {

using CatalogueJson::Read;
using CatalogueJson::ReadInRange;
using CatalogueJson::ReadObjectList;

constexpr float kMaxBreedOffset = 10.0f;
constexpr float kMaxBreedTurn = 360.0f;
// The lower bound lies above 0, so an accepted scale can neither flatten a joint to nothing nor
// mirror it.
constexpr float kMinBreedScale = 0.05f;
constexpr float kMaxBreedScale = 20.0f;

} // namespace

void JointConstraintContainer::ReadJson(const nlohmann::json& j) {
    if (!j.is_object()) return;
    Read(j, "offsetSignBasedOnInfluenceSign", offsetSignBasedOnInfluenceSign);
    Read(j, "mirrorInfluence", mirrorInfluence);
    // The bounds are symmetric because the sign gives the direction: -10 and 10 are both accepted,
    // 10.5 is not.
    ReadInRange(j, "offsetConstraints", offsetConstraints, -kMaxBreedOffset, kMaxBreedOffset);
    ReadInRange(j, "rotationConstraints", rotationConstraints, -kMaxBreedTurn, kMaxBreedTurn);
    // The two modifiers belong to opposite ends of the influence and are not compared with each
    // other. The first may be the larger: 1.3 with 0.8 makes a joint that shrinks as the influence
    // rises.
    ReadInRange(j, "minScaleModifier", minScaleModifier, kMinBreedScale, kMaxBreedScale);
    ReadInRange(j, "maxScaleModifier", maxScaleModifier, kMinBreedScale, kMaxBreedScale);
    ReadInRange(j, "minScaleAxisAffectance", minScaleAxisAffectance, kMinBreedScale, kMaxBreedScale);
    ReadInRange(j, "maxScaleAxisAffectance", maxScaleAxisAffectance, kMinBreedScale, kMaxBreedScale);
}

void JointModicationInfo::ReadJson(const nlohmann::json& j) {
    if (!j.is_object()) return;
    Read(j, "jointName", jointName);
    Read(j, "counterModification", counterModification);
    // Without this key a new entry keeps the neutral constraint: no offset, no turn and scale
    // factors of 1.
    if (auto it = j.find("constraint"); it != j.end()) constraint.ReadJson(*it);
}

void AttributeModificationInfo::ReadJson(const nlohmann::json& j) {
    if (!j.is_object()) return;
    Read(j, "influence", influence);
    ReadObjectList(j, "constraints", constraints);
}

const AttributeModificationInfo* BreedConstraintsContainer::GetAttributeModificationOfType(
    InfluenceType influence) const {
    // A second entry for the same influence is not reached through this lookup. The pointer leads
    // into the vector and holds only until the vector changes.
    for (const auto& m : attributeModificables)
        if (m.influence == influence) return &m;
    return nullptr;
}

void BreedConstraintsContainer::ReadJson(const nlohmann::json& j) {
    if (!j.is_object()) return;
    ReadObjectList(j, "attributeModificables", attributeModificables);
}

void BreedConstraintsBlueprint::Deserialize(const nlohmann::json& j) {
    if (!j.is_object()) return;
    // Starts from the current name, so an asset that gives none keeps the one it has.
    std::string assetName = name();
    Read(j, "name", assetName);
    SetName(assetName);
    // No type check is needed here, since the container's ReadJson returns at once on anything but
    // an object.
    if (auto it = j.find("breedConstraints"); it != j.end()) breedConstraints.ReadJson(*it);
}

} // namespace Gruvio
