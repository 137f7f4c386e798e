// FaceStampPaint: the editor's face part, the friend characters' shared face-part decal
// (framework/presentation/Characters/FacePartDecal.h) on the editor's two shaders.
#pragma once

#include "games/character_maker/Export.h"

#include "framework/presentation/Characters/FacePartDecal.h"

namespace Dolbo {

using VumoCharacters::FacePartSpriteFrame;

class GAMES_CHARACTER_MAKER_API FaceStampPaint : public VumoCharacters::FacePartDecal {
public:
    // Takes the editor's shaders (FacePartShaders.h) after the shared set-up.
    void Awake() override;
};

// Registers the component's type and its shaders.
GAMES_CHARACTER_MAKER_API void RegisterFaceStampPaint();

} // namespace Dolbo
