// The friend characters' shaders, registered with the engine under the names each host gives:
//   the body-part shader: the stamp layer "_Current" (first UV set) over the paint layer
//   "_MainTex" (second UV set), transparent stamp texels letting the paint show;
//   the sticker shaders (depth-tested, always in front): a sticker lying on a part, its image
//   "_MainTex" tinted by "_Color" and turned by "_RotationValue" (radians) about the image centre;
//   the dragging sticker shader: the loose sticker's flat quad with the same image and tint;
//   the bake shader: the same picture blended, premultiplied, over the stamp layer.
#pragma once

#include "framework/presentation/Export.h"

namespace VumoCharacters {

struct CharacterShaderNames {
    const char* bodyPart = nullptr;
    const char* stamp = nullptr;
    const char* stampZTestAlways = nullptr;
    const char* draggingStamp = nullptr;
    const char* bake = nullptr;
    const char* copy = nullptr; // a plain copy of a layer into another (its backup)
};

// Registers the named ones (a null name is skipped, a name registered before left as it is).
FRAMEWORK_PRESENTATION_API void RegisterCharacterShaders(const CharacterShaderNames& names);

} // namespace VumoCharacters
