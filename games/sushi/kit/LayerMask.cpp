// The layer map through the shell's operations (see the header).
#include "games/sushi/kit/LayerMask.h"

namespace Maroki {

namespace {
LayerMask::Shell& InstalledShell() {
    static auto* shell = new LayerMask::Shell();
    return *shell;
}
} // namespace

LayerMask::Names LayerMask::Map() {
    const auto& shell = InstalledShell();
    return shell.map ? shell.map() : Names{};
}

int LayerMask::NameToLayer(const std::string& name) {
    // An unnamed layer's empty name names no layer (as in the engine's table).
    if (name.empty()) return -1;
    const auto& shell = InstalledShell();
    return shell.nameToLayer ? shell.nameToLayer(Map(), name) : -1;
}

std::string LayerMask::LayerToName(int layer) {
    const auto& shell = InstalledShell();
    return shell.layerToName ? shell.layerToName(Map(), layer) : std::string();
}

int LayerMask::GetMask(const Names& names) {
    const auto& shell = InstalledShell();
    Names named;
    for (const auto& n : names)
        if (!n.empty()) named.push_back(n);
    return shell.getMask ? shell.getMask(Map(), named) : 0;
}

void LayerMask::InstallShell(Shell shell) { InstalledShell() = std::move(shell); }

} // namespace Maroki
