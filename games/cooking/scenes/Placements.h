// Where each part of the kitchen is put into its scene. One function per placement, each defined
// in its owner's own scenes/Place<Name>.cpp and called once, from the scene it belongs to (in
// scenes/GameScenes.cpp's builders or Game.cpp's registration).
//
// To add a placement: add one declaration line below (in the group of the scene it goes into),
// define it in a new scenes/Place<Name>.cpp, and add its one call where that scene is built. Only
// add lines here; never reorder or reformat another's.
//
//     void PlaceFridgeAndShelf(const engine::Ref<engine::GameObject>& characterViewRoot);
//     void RegisterFryingPanScene();   // builds "Tools/FryingPan" through BuildToolScene
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Brasko {

// "Game" (the kitchen's main scene): called from BuildGame with the scene's root.
// Fills the furniture's links (KitchenLinks) from "Game": its interface and game controller.
GAMES_COOKING_API void LinkFridgeAndShelf();

// "Tools/CharacterView": called from BuildCharacterView with the scene's root.
// The fridge (its two slot sets, FridgeArea), the shelf with its seven tool buttons, the wall clock.
GAMES_COOKING_API void PlaceFridgeAndShelf(const engine::Ref<engine::GameObject>& root);

// The tool scenes: each registers its own scene (RegisterToolScene) and is called from
// RegisterCookingScenes.

} // namespace Brasko
