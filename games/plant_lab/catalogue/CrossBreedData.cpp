// A cross-breed record's authored form (special cross-breeds carry one in their blueprint).
#include "games/plant_lab/catalogue/CrossBreedData.h"

#include "games/plant_lab/catalogue/internal/JsonFields.h"

namespace Gruvio {

// Overlays an authored JSON object on a record that already has values: input that is not an
// object changes nothing, and absent fields stay as they were.
void CrossBreedData::ReadJson(const nlohmann::json& j) {
    if (!j.is_object()) return;
    using CatalogueJson::Read;
    if (auto it = j.find("breedAttributes"); it != j.end()) breedAttributes.ReadJson(*it);
    Read(j, "colorSetIndex", colorSetIndex);
    Read(j, "blobAccessories", blobAccessories);
    Read(j, "branchAccessories", branchAccessories);
    Read(j, "mouthID", mouthID);
    Read(j, "eyeID", eyeID);
    Read(j, "personality", personality);
    Read(j, "acceleration", acceleration);
    if (auto it = j.find("maxVelocity"); it != j.end()) {
        // The type and size are checked before any element is touched, and all three before the
        // assignment, so [1, 2] or [1, "x", 3] leaves the whole vector as it was.
        if (it->is_array() && it->size() == 3 && (*it)[0].is_number() && (*it)[1].is_number() && (*it)[2].is_number())
            maxVelocity = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
        else CatalogueJson::Refuse("maxVelocity", "three numbers");
    }
    Read(j, "stiffness", stiffness);
    Read(j, "weight", weight);
}

} // namespace Gruvio
