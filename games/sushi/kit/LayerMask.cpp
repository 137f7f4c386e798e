// The layer map through the kit's LayerNames, over the shell's operations (see the header).
#include "games/sushi/kit/LayerMask.h"

namespace Maroki {

namespace {
GamesKit::LayerNames& Layers() {
    static auto* layers = new GamesKit::LayerNames();
    return *layers;
}
} // namespace

LayerMask::Names LayerMask::Map() { return Layers().Map(); }

int LayerMask::NameToLayer(const std::string& name) { return Layers().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return Layers().LayerToName(layer); }

int LayerMask::GetMask(const Names& names) { return Layers().GetMask(names); }

void LayerMask::InstallShell(Shell shell) { Layers().Install(std::move(shell)); }

} // namespace Maroki
