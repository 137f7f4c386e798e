// The face parts' two shaders: on the head ("Pipkin/Content/Dolbo/Custom/FacePartShader") the
// atlas region the surface mesh's coordinates give, depth-tested just above the skin; loose under
// the finger ("Pipkin/Content/Dolbo/Custom/DraggingFaceStampShader") the same, over everything.
// Both turn their texture coordinates about (0.5, 0.5) by "_Rotation" (cos, -sin, sin, cos).
#pragma once

#include "games/character_maker/Export.h"

namespace Dolbo {

inline constexpr const char* kFacePartShader = "Pipkin/Content/Dolbo/Custom/FacePartShader";
inline constexpr const char* kDraggingFaceStampShader = "Pipkin/Content/Dolbo/Custom/DraggingFaceStampShader";

// Registers both (once; again is harmless).
GAMES_CHARACTER_MAKER_API void RegisterFacePartShaders();

} // namespace Dolbo
