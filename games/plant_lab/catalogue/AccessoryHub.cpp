// The accessory blueprints and their hub, read from the hub's file.
#include "games/plant_lab/catalogue/AccessoryHub.h"

#include "games/plant_lab/catalogue/internal/JsonFields.h"

#include <cmath>

namespace Gruvio {

namespace {

// A hanging number kept inside its range: out of range it is clamped, not finite it goes back to
// its default (logged).
void AccessoryNumberInRange(const char* field, float& value, float fallback, float lo, float hi) {
    // This test has to come first: NaN compares false with both bounds, so the range test below
    // would let it through.
    if (!std::isfinite(value)) {
        engine::Debug::LogWarning(std::string("[AccessoryHub] The field \"") + field +
                                  "\" is not a finite number; it keeps its default");
        value = fallback;
        return;
    }
    if (value < lo || value > hi) {
        engine::Debug::LogWarning(std::string("[AccessoryHub] The field \"") + field + "\" lies outside " +
                                  std::to_string(lo) + " to " + std::to_string(hi) + "; clamped");
        // A weight of 1500 ends as 1000 and a stiffness of -12 as -10.
        value = value < lo ? lo : hi;
    }
}

} // namespace

void AccessoryBlueprint::Deserialize(const nlohmann::json& j) {
    if (!j.is_object()) return;
    using CatalogueJson::Read;
    // Seeded with the present name, so that SetName gives the same name back when the entry holds
    // none.
    std::string assetName = name();
    Read(j, "name", assetName);
    SetName(assetName);
    Read(j, "id", id);
    Read(j, "basePrefab", basePrefab);
    Read(j, "attachmentPointType", attachmentPointType);
    Read(j, "weight", weight);
    Read(j, "stiffness", stiffness);
    Read(j, "squishyness", squishyness);
    // The three checks run on the fields after the reads, so they cover whatever the fields hold
    // by then, read or kept.
    AccessoryNumberInRange("weight", weight, 0.0f, kMinWeight, kMaxWeight);
    AccessoryNumberInRange("stiffness", stiffness, 1.0f, kMinStiffness, kMaxStiffness);
    AccessoryNumberInRange("squishyness", squishyness, 1.0f, 0.0f, kMaxSquishyness);
}

engine::Ref<AccessoryBlueprint> AccessoryHub::IDToBlueprint(AccessoryID id) const {
    // The base is named outright because this method hides the base's method of the same name; an
    // unqualified call would not reach the lookup by int.
    return BlueprintHub<AccessoryBlueprint>::IDToBlueprint(static_cast<int>(id));
}

AccessoryID AccessoryHub::GetRandomAccessoryID() {
    if (_blueprints.empty()) return AccessoryID::None;
    // The cursor moves before the read: with three blueprints and _it at 0 the answers come from
    // slots 1, 2, 0. The modulo also brings back a cursor that a shorter list has left behind,
    // since Deserialize does not reset it: 7 on a list of three becomes 8 % 3 = 2.
    _it = (_it + 1) % static_cast<int>(_blueprints.size());
    const auto& b = _blueprints[static_cast<std::size_t>(_it)];
    return b ? b->id : AccessoryID::None;
}

void AccessoryHub::Deserialize(const nlohmann::json& j) {
    // Emptied before the key is looked up, so a file without a usable list leaves the hub empty
    // rather than with its former blueprints.
    _blueprints.clear();
    auto it = j.find("_blueprints");
    if (it == j.end() || !it->is_array()) return;
    for (const auto& entry : *it) {
        if (!entry.is_object()) {
            // An entry that is not an object still takes a slot, so later blueprints keep their
            // authored index. GetRandomAccessoryID answers None when its cursor lands there.
            _blueprints.push_back(nullptr);
            continue;
        }
        auto blueprint = engine::MakeRef<AccessoryBlueprint>();
        blueprint->Deserialize(entry);
        _blueprints.push_back(blueprint);
    }
}

} // namespace Gruvio
