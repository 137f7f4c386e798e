// The kitchen's layer names (its content description's 32 layers, "Food" 8, "Tool" 9, "Tray" 10,
// "Eater" 11), turned into engine layers by the shell's operations of the same names. The map is
// read afresh from the built-in content description "Brasko/ContentInfo" at each call. The shell's
// side is installed by the game's bridge to the shell; without it there are no names and no layers.
#pragma once

#include "games/cooking/Export.h"

#include "games/kit/scene/LayerNames.h"

#include <string>

namespace Brasko {

class GAMES_COOKING_API LayerMask {
public:
    using Names = GamesKit::LayerNames::Names;
    using Shell = GamesKit::LayerNames::Shell;

    static Names Map();
    // A name's index is its layer; an absent name -1, and so the empty name (unnamed layers).
    static int NameToLayer(const std::string& name);
    // "" for a layer beyond the map (outside 0..31 the shell logs it).
    static std::string LayerToName(int layer);
    // Absent and empty names add nothing.
    static int GetMask(const Names& names);

    static void InstallShell(Shell shell);
};

} // namespace Brasko
