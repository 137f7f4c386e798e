// The breed shaping's authored limits, read with every number checked.
#include "games/plant_lab/catalogue/BreedConstraintsLimiterBlueprint.h"

#include "games/plant_lab/catalogue/internal/JsonFields.h"

#include <nlohmann/json.hpp>

namespace Gruvio {

void JointConstraintLimiter::EncapsulateLimits(const JointConstraintLimiter& other) {
    // The smaller limit remains, whichever side held it: 5 merged with 3 gives 3, and a limit of 0
    // stays 0 through later merges. The joint names of this limiter are not touched.
    offsetLimits = glm::min(offsetLimits, other.offsetLimits);
    rotationLimits = glm::min(rotationLimits, other.rotationLimits);
    scaleLimits = glm::min(scaleLimits, other.scaleLimits);
}

void JointConstraintLimiter::ReadJson(const nlohmann::json& j) {
    if (!j.is_object()) return;
    using CatalogueJson::Read;
    Read(j, "jointName", jointName);
    // Limits are amounts without a sign, so the range starts at 0; a negative number is outside
    // it.
    CatalogueJson::ReadInRange(j, "offsetLimits", offsetLimits, 0.0f, 100.0f);
    CatalogueJson::ReadInRange(j, "rotationLimits", rotationLimits, 0.0f, 360.0f);
    if (auto it = j.find("scaleLimits"); it != j.end()) {
        // The order of these tests matters: elements 0 and 1 may be looked at only once the value
        // is known to be an array of two.
        const bool pair = it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number();
        // The zeros are mere fillers; when pair is false the condition below stops before it looks
        // at them.
        const float lo = pair ? (*it)[0].get<float>() : 0.0f, hi = pair ? (*it)[1].get<float>() : 0.0f;
        // The second number is checked against the first as its lower bound, so [0.5, 2] and [1,
        // 1] pass while [2, 0.5] is refused. Both numbers are taken together or neither is.
        if (pair && CatalogueJson::IsWithin(lo, 0.01f, 100.0f) && CatalogueJson::IsWithin(hi, lo, 100.0f))
            scaleLimits = {lo, hi};
        else CatalogueJson::Refuse("scaleLimits", "two scale factors from 0.01 to 100, the smaller first");
    }
    Read(j, "atLeastAsHighAsJointName", atLeastAsHighAsJointName);
    Read(j, "atLeastAsLowAsJointName", atLeastAsLowAsJointName);
}

void BreedConstraintsLimiterBlueprint::Deserialize(const nlohmann::json& j) {
    // Anything but an object leaves the whole blueprint as it was, name and lists included.
    if (!j.is_object()) return;
    using CatalogueJson::Read;
    // Holds the present name in case the asset gives no other, as SetName below runs either way.
    std::string assetName = name();
    Read(j, "name", assetName);
    SetName(assetName);
    CatalogueJson::ReadObjectList(j, "jointLimiters", jointLimiters);
    Read(j, "excludedEyes", excludedEyes);
    Read(j, "excludedMouths", excludedMouths);
    Read(j, "excludedAccessories", excludedAccessories);
}

} // namespace Gruvio
