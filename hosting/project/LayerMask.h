// LayerMask: a game's own layer names (its tag manager's 32 layers) translated to engine layers.
// Each game's thin layer-map wrapper forwards here with its map.
#pragma once

#include "hosting/Export.h"

#include <string>
#include <vector>

namespace PipkinApp::Content {

class HOSTING_API LayerMask {
public:
    using Map = std::vector<std::string>;

    // The position of the name in the map; -1 when absent.
    static int NameToLayer(const Map& map, const std::string& name);
    // The map's name at the layer; empty for a negative position or one beyond the map. A layer
    // outside 0..31 also logs "Layer index is out of bounds: {0}".
    static std::string LayerToName(const Map& map, int layer);
    // The engine's mask of the engine layers at the names' positions (absent names add nothing).
    static int GetMask(const Map& map, const std::vector<std::string>& names);
};

} // namespace PipkinApp::Content
