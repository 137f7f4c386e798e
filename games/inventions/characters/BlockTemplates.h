// The block machines' templates: "BuildingObjects/BlockManAnimatedBlock" (the carrier's laid block,
// builder "Tinkra.BlockManAnimatedBlock") and the plain shown blocks "DynamicBlock", "DropBlock2"
// and "ColoredBlock" (builder "Tinkra.PlainBlock": the block model in a material of its own, no
// box, lifted by "lift" so that it stands on its origin), and the registration of the block
// characters' component types.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Tinkra::Scripts::Characters {

inline constexpr const char* kAnimatedBlockTemplate = "Tinkra.BlockManAnimatedBlock";
inline constexpr const char* kPlainBlockTemplate = "Tinkra.PlainBlock";

GAMES_INVENTIONS_API void RegisterBlockCharacters();

// A walking machine's marks: a soft blob shadow at its feet and, returned, its selection indicator
// (the ring model around its feet, hidden until it is selected).
GAMES_INVENTIONS_API engine::Ref<engine::GameObject> AddShadowAndIndicator(const engine::Ref<engine::GameObject>& root);

} // namespace Tinkra::Scripts::Characters
