// LayerMask: the plant lab's named layers ("Plant", the floors, ...), from the layer names of the
// game's content description (built-in resource "Gruvio/ContentInfo"; a name's index is its
// layer). The description and the operations on it belong to the shell, which this floor cannot
// include: the front door installs them (Shell) when the game registers. The map is read again on
// every use.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/kit/scene/LayerNames.h"

#include <string>

namespace Gruvio {

class GAMES_PLANT_LAB_API LayerMask {
public:
    using Names = GamesKit::LayerNames::Names;

    // The layer of a name, -1 when the map has no such name (the empty name included).
    static int NameToLayer(const std::string& name);
    // The engine's layer mask of the named layers (names not in the map, and empty ones, add nothing).
    static int GetMask(const Names& names);
    // The name of a layer, empty outside the map; a layer outside 0..31 also logs
    // "Layer index is out of bounds: {0}" with the layer.
    static std::string LayerToName(int layer);
    // The layer names of the game's content description; empty without it.
    static Names Map();

    // The shell's side: the map's loader and its three operations on a map.
    using Shell = GamesKit::LayerNames::Shell;
    // Installed once, from the game's registration (not put back between visits).
    static void InstallShell(Shell shell);
};

} // namespace Gruvio
