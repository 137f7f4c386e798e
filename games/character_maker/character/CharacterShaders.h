// The shaders of the character's layers and stickers, registered by name with the engine:
//   the body-part shader: the stamp layer "_Current" (first UV set) over the paint layer
//   "_MainTex" (second UV set), transparent stamp texels letting the paint show;
//   "StampShader", "StampShaderZTestAlways": a sticker lying on a part, its image "_MainTex" tinted
//   by "_Color" and turned by "_RotationValue" (radians) about the image centre, depth-tested or
//   always in front;
//   "DraggingStampShader": the loose sticker's flat quad with the same image and tint;
//   the bake shader: the same picture blended over the stamp layer when a sticker is baked.
#pragma once

#include "games/character_maker/Export.h"

namespace Dolbo {

inline constexpr const char* kBodyPartShader = "Pipkin/Content/Dolbo/Custom/BodyPartShader";
inline constexpr const char* kStampShader = "Pipkin/Content/Dolbo/Custom/StampShader";
inline constexpr const char* kStampShaderZTestAlways = "Pipkin/Content/Dolbo/Custom/StampShaderZTestAlways";
inline constexpr const char* kDraggingStampShader = "Pipkin/Content/Dolbo/Custom/DraggingStampShader";

// Registers the five shaders; idempotent.
GAMES_CHARACTER_MAKER_API void RegisterCharacterShaders();

} // namespace Dolbo
