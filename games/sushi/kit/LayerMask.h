// The restaurant's layer names (its content description's 32 layers: "Default", "Vumo8" for the
// food up to "Vumo29"), turned into engine layers by the shell's operations of the same names. The
// map is read afresh from the built-in content description "Maroki/ContentInfo" at each call. The
// shell's side is installed by the game's bridge to the shell; without it there are no names and
// no layers. The game's own code asks the engine's layer table, which the shell fills on entry.
#pragma once

#include "games/sushi/Export.h"

#include "games/kit/scene/LayerNames.h"

#include <string>

namespace Maroki {

class GAMES_SUSHI_API LayerMask {
public:
    using Names = GamesKit::LayerNames::Names;
    using Shell = GamesKit::LayerNames::Shell;

    static Names Map();
    // A name's index is its layer; an absent name -1, and so the empty name (unnamed layers).
    static int NameToLayer(const std::string& name);
    // "" for a layer beyond the map (outside 0..31 the shell logs it).
    static std::string LayerToName(int layer);
    // Empty names add nothing.
    static int GetMask(const Names& names);

    static void InstallShell(Shell shell);
};

} // namespace Maroki
