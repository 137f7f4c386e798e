// The cutting board tool scene, "Tools/CuttingBoard", and the kitchen's food systems it plays on.
//
// The board scene: the kitchen's room and counter behind, the wooden board with its food area
// ("Min", "Max") and spawner, the ground and the two walls at the food area's edges (bodies that
// food rests on and knocks against, and their markers), the game camera, the knife following the
// finger with its swish trail, the tool root and
// the board's controller. Food comes onto the board from the table, chosen there.
//
// The kitchen's food systems live in "Game" through every swap of tool: the physics world, the
// food controller with its materials, the particle hub with the knife's slice burst and splash
// (the tool loader tells the controller and the hub of each swap).
#pragma once

#include "games/cooking/Export.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Brasko {

// A static wall of the kitchen's physics world: a child `name` of `parent` at `at` with a box
// `half` wide and high around it, reported to the food as a wall (food rests on it and knocks
// against it).
GAMES_COOKING_API void AddFoodWall(const engine::Ref<engine::GameObject>& parent, const std::string& name,
                                   engine::Vector3 at, engine::Vector2 half);
// Puts the kitchen's physics policy in place, then the physics world and the food controller with
// its materials on `systems` of "Game".
GAMES_COOKING_API void AddKitchenFood(const engine::Ref<engine::GameObject>& systems);
// Puts the kitchen's particle hub with its effect templates (the knife's slice burst and splash, the sparkle of two
// foods joined) on `systems` of "Game".
GAMES_COOKING_API void AddKitchenEffects(const engine::Ref<engine::GameObject>& systems);
// Builds "Tools/CuttingBoard" (the scene's build function).
GAMES_COOKING_API void BuildCuttingBoardScene();
// Registers the board scene's own types.
GAMES_COOKING_API void RegisterCuttingBoardTypes();

} // namespace Brasko
