// LayerNames: a game's named object layers, as its content description's layer list gives them,
// and the engine layers and masks those names stand for. The list and the lookups in it belong to
// the shell, which a game reaches only from its front door: the door installs them (Shell) and the
// game's own LayerMask asks through one LayerNames. The list is read again at every use, never kept.
//
// The empty name is never a layer: an unnamed layer's empty name finds nothing and adds nothing to
// a mask. Without a shell (or without one of its operations) a game gets no names and no layers, or
// the engine's own table when it asks for that (WithoutShell::EngineTable).
#pragma once

#include "games/kit/scene/Export.h"

#include <functional>
#include <string>
#include <vector>

namespace GamesKit {

class GAMES_KIT_SCENE_API LayerNames {
public:
    using Names = std::vector<std::string>;

    // The shell's side: the list's loader and its three lookups in such a list.
    struct Shell {
        std::function<Names()> map;
        std::function<int(const Names&, const std::string&)> nameToLayer;
        std::function<std::string(const Names&, int)> layerToName;
        std::function<int(const Names&, const Names&)> getMask;
    };

    // What an operation the shell has not given answers.
    enum class WithoutShell {
        Nothing,     // no names, layer -1, name "", mask 0
        EngineTable, // the engine's own layer table
    };

    explicit LayerNames(WithoutShell without = WithoutShell::Nothing) : m_Without(without) {}

    // Replaces the shell's side (an empty operation falls back as WithoutShell says).
    void Install(Shell shell) { m_Shell = std::move(shell); }

    // The layer names, position by position.
    Names Map() const;
    // The position of the name in the list; -1 when it has none, and for the empty name.
    int NameToLayer(const std::string& name) const;
    // The list's name of a layer; empty for an unnamed one and one beyond the list.
    std::string LayerToName(int layer) const;
    // The engine mask of the named layers (absent and empty names add nothing).
    int GetMask(const Names& names) const;

private:
    Shell m_Shell;
    WithoutShell m_Without;
};

} // namespace GamesKit
