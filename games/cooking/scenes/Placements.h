// What each part of the kitchen places in its scene: one function per placement, each defined in
// its own scenes/Place<Name>.cpp and called once by the scene that holds it.
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Brasko {

// The character view's fridge (its two slot sets, FridgeArea), the shelf with its seven tool
// buttons and the wall clock, under the tool scene's root.
GAMES_COOKING_API void PlaceFridgeAndShelf(const engine::Ref<engine::GameObject>& root);
// Fills the furniture's links (KitchenLinks) from "Game": its interface, game controller and tool
// loader. Called as "Game" is built.
GAMES_COOKING_API void LinkFridgeAndShelf();

} // namespace Brasko
