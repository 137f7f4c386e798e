// LayerMask: the engine's names of its 32 object layers, and masks built from names. The app
// starts with the built-in names ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4,
// "UI" 5); a hosted game's own names may replace the table while the game runs.
#pragma once

#include "engine/core/Export.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ENGINE_CORE_API LayerMask {
public:
    static constexpr int LayerCount = 32;
    using Names = std::array<std::string, LayerCount>;

    // Empty for an unnamed layer and for one outside 0..31.
    static std::string LayerToName(int layer);
    // The first layer with this name; -1 when none has it (the empty name included).
    static int NameToLayer(std::string_view name);
    // The bits of the layers the names name; unknown names add nothing.
    static int GetMask(const std::vector<std::string>& names);

    static const Names& layerNames();
    static void SetLayerNames(const Names& names);
    static Names BuiltinLayerNames();

    // Back to the built-in names.
    static void ResetForTesting();
};

} // namespace engine
