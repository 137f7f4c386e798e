// LayerMask: lookups in a game's layer-name map.
#include "hosting/project/LayerMask.h"

#include "engine/core/Debug.h"
#include "engine/core/LayerMask.h"

namespace PipkinApp::Content {

// The first match wins when a name occurs twice. In {"Default", "", "Water"}, "Water" gives 2 and
// an empty name gives 1, the first unnamed slot.
int LayerMask::NameToLayer(const Map& map, const std::string& name) {
    for (size_t i = 0; i < map.size(); ++i)
        if (map[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(const Map& map, int layer) {
    // Logging does not end the call; the next line still decides the result.
    if (layer < 0 || layer > 31) engine::Debug::LogError("Layer index is out of bounds: " + std::to_string(layer));
    if (layer < 0 || layer >= static_cast<int>(map.size())) return {};
    return map[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(const Map& map, const std::vector<std::string>& names) {
    std::vector<std::string> engineNames;
    for (const auto& name : names) {
        int layer = NameToLayer(map, name);
        // A position in the game's map is also the engine layer's number; only the names differ.
        if (layer >= 0) engineNames.push_back(engine::LayerMask::LayerToName(layer));
    }
    return engine::LayerMask::GetMask(engineNames);
}

} // namespace PipkinApp::Content
