// The editor's sticker bake: the friend characters' shared bake
// (framework/presentation/Characters/StampBake.h) with the editor's bake material.
#pragma once

#include "games/character_maker/Export.h"

#include "framework/presentation/Characters/StampBake.h"

namespace Dolbo {

using VumoCharacters::ApplyDecal;
using VumoCharacters::CalculateVerticesForStamp;
using VumoCharacters::PrintTo;
using VumoCharacters::StampDirection;
using VumoCharacters::StampGrid;
using VumoCharacters::StampIsOnSeam;
using VumoCharacters::StampLook;
using VumoCharacters::StampRotationValue;
using VumoCharacters::StampStartingPoint;
using VumoCharacters::StartingPointForVertexCalculation;
using VumoCharacters::ToString;

// The shader of the bake material, and a new bake material: the authored
// "Materials/StampPaintMaterial.mat" when the game's asset map has it, else one made on that shader.
inline constexpr const char* kStampBakeShader = "Pipkin/Content/Dolbo/Custom/StampPaintShader";
// The plain copy of a stamp layer into its backup.
inline constexpr const char* kLayerCopyShader = "Pipkin/Content/Dolbo/Custom/SimpleShader";
GAMES_CHARACTER_MAKER_API engine::Ref<engine::Material> NewStampBakeMaterial();

} // namespace Dolbo
