// The editor's shaders: the friend characters' shared ones under the editor's names.
#include "games/character_maker/character/CharacterShaders.h"

#include "games/character_maker/character/StampBake.h"

#include "framework/presentation/Characters/CharacterShaders.h"

namespace Dolbo {

void RegisterCharacterShaders() {
    VumoCharacters::CharacterShaderNames names;
    names.bodyPart = kBodyPartShader;
    names.stamp = kStampShader;
    names.stampZTestAlways = kStampShaderZTestAlways;
    names.draggingStamp = kDraggingStampShader;
    names.bake = kStampBakeShader;
    names.copy = kLayerCopyShader;
    VumoCharacters::RegisterCharacterShaders(names);
}

} // namespace Dolbo
