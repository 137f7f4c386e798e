// The periodic table's shaders, registered by name with the engine:
//   kTileShader: a cell's tile: its atlas picture ("_MainTex") over the cell's background colour
//     ("_BackgroundColor", which follows the background's highlight), times "_Color"; opaque.
//   kIconShader: the tool icons: vertex colours times "_MainTex" and "_TintColor" (its alpha the
//     icon's fade), blended over the table.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

inline constexpr const char* kTileShader = "Pipkin/Content/Zintra/TableTile";
inline constexpr const char* kIconShader = "Pipkin/Content/Zintra/TableIcon";

GAMES_ELEMENTS_LAB_API void RegisterTableShaders();

} // namespace Zintra
