// LayerMask: the game's own names of its object layers ("Default", "Ghost", "Victim", ...), as its
// content description's tag manager lists them, and the engine layers and masks those names
// stand for. The list is read from the content description at every use, never kept. The shell
// does the lookups (its layer-name map) behind the kit's LayerNames; the scenes hand its side in,
// and until they have the game's names are the engine's own.
#pragma once

#include "games/ghost_house/Export.h"

#include <string>
#include <vector>

namespace Wispen {

// The shell's side of LayerMask: the game's list, and the lookups in such a list.
struct LayerMaskShell {
    using Names = std::vector<std::string>;
    Names (*map)() = nullptr;
    int (*getMask)(const Names& map, const std::vector<std::string>& names) = nullptr;
    std::string (*layerToName)(const Names& map, int layer) = nullptr;
    int (*nameToLayer)(const Names& map, const std::string& name) = nullptr;
};

class GAMES_GHOST_HOUSE_API LayerMask {
public:
    using Names = LayerMaskShell::Names;
    using Shell = LayerMaskShell;
    static inline Shell shell;

    // The game's layer names, position by position.
    static Names Map();
    // The engine mask of the named layers (names the game does not have, and empty ones, add nothing).
    static int GetMask(const std::vector<std::string>& names);
    // The game's name of a layer; empty for an unnamed or unknown one.
    static std::string LayerToName(int layer);
    // The position of the name in the game's list; -1 when it has none, and for the empty name.
    static int NameToLayer(const std::string& name);
};

} // namespace Wispen
