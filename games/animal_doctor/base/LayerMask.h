// PipkinContent::LayerMask: the game's own layer names, from its content description's tag settings
// (the built-in resource "Pawlo/ContentInfo"), loaded anew on every use, for the few places that
// look a layer up by name ("PickedObjects", "GUIObjects", "Default", "Ignore Raycast"). Each call
// hands the map and its arguments to the shell's layer map of the same name: a name's layer is its
// position in the map (-1 when absent), a layer's name the entry there (empty out of range; a layer
// outside 0..31 is logged), a mask the engine's mask of the layers found at the names' positions.
// (Defined beside the shell's bridge, scenes/ShellBridge.cpp, the one file that speaks to the shell.)
#pragma once

#include "games/animal_doctor/Export.h"

#include <string>
#include <vector>

namespace Pawlo::PipkinContent {

class GAMES_ANIMAL_DOCTOR_API LayerMask {
public:
    // The layer names of the game's content description; empty when the resource is missing.
    static std::vector<std::string> Map();
    static int GetMask(const std::vector<std::string>& names);
    static std::string LayerToName(int layer);
    static int NameToLayer(const std::string& name);
};

} // namespace Pawlo::PipkinContent
