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
// The character loader behind the character view's table: it builds the chosen character.
GAMES_COOKING_API void PlaceCharacter(const engine::Ref<engine::GameObject>& gameRoot);
class TrayButton;     // the tray along the bottom (scenes/PlaceTray.cpp; its link type in PlaceTray.h)
class TrayController; //
GAMES_COOKING_API engine::Ref<TrayController> PlaceTray(const engine::Ref<engine::GameObject>& gameRoot,
                                                        const engine::Ref<TrayButton>& trayButton);

// "Tools/CharacterView": called from BuildCharacterView with the scene's root.
// The glass with its drink, straw and shadow at the table, and the water hose beside it.
GAMES_COOKING_API void PlaceDrinks(const engine::Ref<engine::GameObject>& characterViewRoot);
// Fills the furniture's links (KitchenLinks) from "Game": its interface and game controller.
GAMES_COOKING_API void LinkFridgeAndShelf();

// "Tools/CharacterView": called from BuildCharacterView with the scene's root.
// The fridge (its two slot sets, FridgeArea), the shelf with its seven tool buttons, the wall clock.
GAMES_COOKING_API void PlaceFridgeAndShelf(const engine::Ref<engine::GameObject>& root);

// The tool scenes: each registers its own scene (RegisterToolScene) and is called from
// RegisterCookingScenes.
GAMES_COOKING_API void RegisterDeepFryerScene(); // "Tools/DeepFryer": pot, oil and basket
GAMES_COOKING_API void RegisterOvenScene();      // "Tools/Oven": oven, door and egg clock
GAMES_COOKING_API void RegisterJuicerScene();    // "Tools/Juicer": jar, stream, glass and scanner
// "Tools/FryingPan": the pan on the stove with its butter, bubbles, warm glow and sizzle loops.
inline constexpr const char* kFryingPanScene = "Tools/FryingPan";
GAMES_COOKING_API void PlaceFryingPanScene();
// "Tools/Boiler": the pot of water on the stove, its currents, bubbles and boiling loop.
inline constexpr const char* kBoilerScene = "Tools/Boiler";
// The pot's bubble groups, each borrowed from the bubbles pool of "Game" (as many as it holds).
inline constexpr int kBoilerBubbleGroups = 2;
GAMES_COOKING_API void PlaceBoilerScene();
// The pan's and the pot's types by name, and their scenes registered (RegisterToolScene).
GAMES_COOKING_API void RegisterPanAndBoilerTypes();

} // namespace Brasko
