// LayerMask: the game's list through the kit's LayerNames, or the engine's names until the shell is
// there.
#include "games/ghost_house/base/LayerMask.h"

#include "games/kit/scene/LayerNames.h"

namespace Wispen {

namespace {
// The shell's side is a plain set of operations the scenes (and tests) may swap at any time, so each
// lookup takes the ones in place then.
GamesKit::LayerNames GhostLayers() {
    GamesKit::LayerNames layers(GamesKit::LayerNames::WithoutShell::EngineTable);
    const LayerMask::Shell& shell = LayerMask::shell;
    layers.Install({shell.map, shell.nameToLayer, shell.layerToName, shell.getMask});
    return layers;
}
} // namespace

LayerMask::Names LayerMask::Map() { return GhostLayers().Map(); }

int LayerMask::GetMask(const std::vector<std::string>& names) { return GhostLayers().GetMask(names); }

std::string LayerMask::LayerToName(int layer) { return GhostLayers().LayerToName(layer); }

int LayerMask::NameToLayer(const std::string& name) { return GhostLayers().NameToLayer(name); }

} // namespace Wispen
