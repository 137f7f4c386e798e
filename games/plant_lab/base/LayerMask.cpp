// The layer map through the shell's operations; without them, no names and no layers.
#include "games/plant_lab/base/LayerMask.h"

namespace Gruvio {

namespace {
// Answers layer questions by handing a freshly read map to operations held in one shared Shell.
// InstallShell replaces that Shell whole, so an operation left empty in the new one falls back to
// its neutral answer: -1, 0 or empty text.
LayerMask::Shell& InstalledLayerShell() {
    // Never deleted, so calls during program exit still find it.
    static auto* shell = new LayerMask::Shell();
    return *shell;
}
} // namespace

LayerMask::Names LayerMask::Map() {
    const auto& shell = InstalledLayerShell();
    return shell.map ? shell.map() : Names{};
}

int LayerMask::NameToLayer(const std::string& name) {
    const auto& shell = InstalledLayerShell();
    return shell.nameToLayer ? shell.nameToLayer(Map(), name) : -1;
}

int LayerMask::GetMask(const Names& names) {
    const auto& shell = InstalledLayerShell();
    return shell.getMask ? shell.getMask(Map(), names) : 0;
}

std::string LayerMask::LayerToName(int layer) {
    const auto& shell = InstalledLayerShell();
    return shell.layerToName ? shell.layerToName(Map(), layer) : std::string();
}

void LayerMask::InstallShell(Shell shell) { InstalledLayerShell() = std::move(shell); }

} // namespace Gruvio
