// The accessory blueprints and their hub, read from the hub's file.
#include "games/plant_lab/catalogue/AccessoryHub.h"

#include "games/plant_lab/catalogue/internal/JsonFields.h"

namespace Gruvio {

void AccessoryBlueprint::Deserialize(const nlohmann::json& j) {
    if (!j.is_object()) return;
    using CatalogueJson::Read;
    std::string assetName = name();
    Read(j, "name", assetName);
    SetName(assetName);
    Read(j, "id", id);
    Read(j, "basePrefab", basePrefab);
    Read(j, "attachmentPointType", attachmentPointType);
    Read(j, "weight", weight);
    Read(j, "stiffness", stiffness);
    Read(j, "squishyness", squishyness);
}

engine::Ref<AccessoryBlueprint> AccessoryHub::IDToBlueprint(AccessoryID id) const {
    return BlueprintHub<AccessoryBlueprint>::IDToBlueprint(static_cast<int>(id));
}

AccessoryID AccessoryHub::GetRandomAccessoryID() {
    if (_blueprints.empty()) return AccessoryID::None;
    _it = (_it + 1) % static_cast<int>(_blueprints.size());
    const auto& b = _blueprints[static_cast<std::size_t>(_it)];
    return b ? b->id : AccessoryID::None;
}

void AccessoryHub::Deserialize(const nlohmann::json& j) {
    _blueprints.clear();
    auto it = j.find("_blueprints");
    if (it == j.end() || !it->is_array()) return;
    for (const auto& entry : *it) {
        if (!entry.is_object()) {
            _blueprints.push_back(nullptr);
            continue;
        }
        auto blueprint = engine::MakeRef<AccessoryBlueprint>();
        blueprint->Deserialize(entry);
        _blueprints.push_back(blueprint);
    }
}

} // namespace Gruvio
