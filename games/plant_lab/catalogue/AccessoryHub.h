// AccessoryHub: the list of accessory blueprints ("AccessoryHub.asset" in the game's scope),
// authored as { "$type": "Gruvio.AccessoryHub", "_blueprints": [ { "id": "Eye01",
// "attachmentPointType": "Eye", ... } ] }; it may be empty until the accessories come.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/AccessoryBlueprint.h"

#include "games/plant_lab/base/BlueprintHub.h"

#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API AccessoryHub : public BlueprintHub<AccessoryBlueprint> {
public:
    static constexpr const char* RESOURCE_PATH = "AccessoryHub";

    // The first listed blueprint with that id, or null.
    engine::Ref<AccessoryBlueprint> IDToBlueprint(AccessoryID id) const;
    // Steps the cursor on by one (wrapping) and answers that blueprint's id, in list order; its
    // first answer is the second blueprint. None on an empty hub.
    AccessoryID GetRandomAccessoryID();

    void Deserialize(const nlohmann::json& json) override;

private:
    int _it = 0;
};

} // namespace Gruvio
