// LayerMask: the game's list through the shell, or the engine's names until the shell is there.
#include "games/ghost_house/base/LayerMask.h"

#include "engine/core/LayerMask.h"

namespace Wispen {

LayerMask::Names LayerMask::Map() {
    if (shell.map) return shell.map();
    const auto& engineNames = engine::LayerMask::layerNames();
    return Names(engineNames.begin(), engineNames.end());
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    return shell.getMask ? shell.getMask(Map(), names) : engine::LayerMask::GetMask(names);
}

std::string LayerMask::LayerToName(int layer) {
    return shell.layerToName ? shell.layerToName(Map(), layer) : engine::LayerMask::LayerToName(layer);
}

int LayerMask::NameToLayer(const std::string& name) {
    return shell.nameToLayer ? shell.nameToLayer(Map(), name) : engine::LayerMask::NameToLayer(name);
}

} // namespace Wispen
