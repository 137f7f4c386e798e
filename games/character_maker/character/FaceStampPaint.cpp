// The editor's face part: the shared decal on the editor's shaders.
#include "games/character_maker/character/FaceStampPaint.h"

#include "games/character_maker/character/FacePartShaders.h"

#include "framework/presentation/Characters/FacePartShaders.h"

#include "engine/core/TypeOf.h"
#include "engine/render/Shader.h"

namespace Dolbo {

// Gives face parts the editor's two shaders: the names are registered through the shared set-up,
// then each part looks them up as it wakes. Awake registers before it looks up, so it does not
// depend on RegisterFaceStampPaint having run first.
void RegisterFacePartShaders() { VumoCharacters::RegisterFacePartShaders(kFacePartShader, kDraggingFaceStampShader); }

void FaceStampPaint::Awake() {
    FacePartDecal::Awake();
    RegisterFacePartShaders();
    shader1 = engine::Shader::Find(kFacePartShader);
    shader2 = engine::Shader::Find(kDraggingFaceStampShader);
}

void RegisterFaceStampPaint() {
    engine::TypeRegistry::Register<FaceStampPaint>();
    RegisterFacePartShaders();
}

} // namespace Dolbo
