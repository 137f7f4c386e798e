// The editor's names for the face parts' two shaders (framework/presentation/Characters/
// FacePartShaders.h): on the head ("Pipkin/Content/Dolbo/Custom/FacePartShader") and loose under
// the finger ("Pipkin/Content/Dolbo/Custom/DraggingFaceStampShader").
#pragma once

#include "games/character_maker/Export.h"

namespace Dolbo {

inline constexpr const char* kFacePartShader = "Pipkin/Content/Dolbo/Custom/FacePartShader";
inline constexpr const char* kDraggingFaceStampShader = "Pipkin/Content/Dolbo/Custom/DraggingFaceStampShader";

// Registers both (once; again is harmless).
GAMES_CHARACTER_MAKER_API void RegisterFacePartShaders();

} // namespace Dolbo
