// AccessoryBlueprint: one accessory (a branch, blob, eye or mouth a plant can wear): its id, the
// attachment point type it fits, the template it is made from and how it hangs (weight, stiffness).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/Blueprint.h"
#include "games/plant_lab/base/BlueprintHub.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"

#include <cstdint>
#include <string>

namespace Gruvio {

class GAMES_PLANT_LAB_API AccessoryBlueprint : public Blueprint, public IAutomaticBlueprint {
public:
    AccessoryID id = AccessoryID::None;
    // The scoped path of the accessory's template.
    std::string basePrefab;
    AttachmentPointType attachmentPointType = AttachmentPointType::None;
    // Read on a 0 to 100 scale by floating points and as a mass factor by jiggling points.
    float weight = 0.0f;
    // Below 1 the accessory jiggles.
    float stiffness = 1.0f;
    float squishyness = 1.0f;

    // The ranges the hub's reader keeps them in (a weight above 100 hangs as 100 does; a stiffness
    // below 0 jiggles as 0 does).
    static constexpr float kMinWeight = 0.0f;
    static constexpr float kMaxWeight = 1000.0f;
    static constexpr float kMinStiffness = -10.0f;
    static constexpr float kMaxStiffness = 10.0f;
    static constexpr float kMaxSquishyness = 10.0f;

    int GetID() const override { return static_cast<int>(id); }

    void Deserialize(const nlohmann::json& json) override;
};

} // namespace Gruvio
