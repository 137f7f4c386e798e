// The plant hub's lookups and its authored form.
#include "games/plant_lab/catalogue/PlantHub.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Gruvio {

// Holds the plant list in authored order and answers by scanning it from the front, so the first
// of two blueprints with the same type wins. Deserialize rebuilds the whole list, and each slot
// may be null, which is why the scans test the pointer before reading a type.
engine::Ref<PlantBlueprint> PlantHub::IDToBlueprint(PlantTypeID plant, bool logError) const {
    for (const auto& b : _blueprints)
        if (b && b->type == plant) return b;
    if (logError) {
        const std::string member(ToString(plant));
        engine::Debug::LogError("[PROBLEM] Missing blueprint for plant " + member);
        engine::Debug::LogError("[SOLUTION] Check why '" + member +
                                "' is not on PlantHub.asset. Potentially reimport 'Assets/Data/Plants' folder.");
    }
    return nullptr;
}

PlantTypeID PlantHub::GetNextPlantType(PlantTypeID plant) const {
    const std::size_t n = _blueprints.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!_blueprints[i] || _blueprints[i]->type != plant) continue;
        // Steps past empty slots and wraps with the modulo. With slots A, null, B, the type after
        // A is B, and after B index (2 + 1) % 3 = 0 gives A. The last step, n, lands on the plant
        // itself, so a lone plant is its own successor.
        for (std::size_t step = 1; step <= n; ++step)
            if (const auto& next = _blueprints[(i + step) % n]) return next->type;
    }
    return PlantTypeID::None;
}

int PlantHub::GetTotalNumberOfPlants() const {
    int n = 0;
    for (const auto& b : _blueprints)
        if (b && !b->isSeedling) ++n;
    return n;
}

void PlantHub::Deserialize(const nlohmann::json& j) {
    // Cleared first, so a missing list leaves the hub empty instead of holding the former plants.
    _blueprints.clear();
    auto it = j.find("_blueprints");
    if (it == j.end() || !it->is_array()) {
        engine::Debug::LogWarning("[PlantHub] No \"_blueprints\" list: the hub is empty");
        return;
    }
    for (const auto& entry : *it) {
        if (!entry.is_object()) {
            _blueprints.push_back(nullptr);
            continue;
        }
        auto blueprint = engine::MakeRef<PlantBlueprint>();
        blueprint->Deserialize(entry);
        _blueprints.push_back(blueprint);
    }
}

} // namespace Gruvio
