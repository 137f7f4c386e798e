// The title's and the congratulations' own shaders, registered by name with the engine:
//   kTitleVeilShader: the veil a screen fade draws over the whole picture: "_Color", blended,
//     after everything else, neither testing nor writing depth.
//   kTitleSignShader: a vertex-coloured picture whose opacity is "_Alpha" (the sign for parents
//     fading in and out), blended.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

inline constexpr const char* kTitleVeilShader = "Pipkin/Content/Zintra/TitleVeil";
inline constexpr const char* kTitleSignShader = "Pipkin/Content/Zintra/TitleSign";

// Registers both; idempotent.
GAMES_ELEMENTS_LAB_API void RegisterTitleShaders();

} // namespace Zintra
