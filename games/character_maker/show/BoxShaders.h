// The box's and the dish's shaders, registered by name with the engine:
//   "BoxShader": the box's inside, its pattern "_MainTex" tiled over the walls;
//   "BoxScrollShader": the same while the pattern changes, the new one "_SwitchTex" scrolling in
//   over the old from below as "_Scroll" runs from -0.3 to 0.2;
//   the outside shader: the box's outer walls and door, their picture tinted by "_LightColor";
//   the dish shader: the dish's top lit by "_LightColor".
#pragma once

#include "games/character_maker/Export.h"

namespace Dolbo {

inline constexpr const char* kBoxShader = "Pipkin/Content/Dolbo/Custom/BoxShader";
inline constexpr const char* kBoxScrollShader = "Pipkin/Content/Dolbo/Custom/BoxScrollShader";
inline constexpr const char* kBoxOutsideShader = "Pipkin/Content/Dolbo/Custom/BoxOutsideShader";
inline constexpr const char* kDishShader = "Pipkin/Content/Dolbo/Custom/DishShader";

// Registers the four; idempotent.
GAMES_CHARACTER_MAKER_API void RegisterBoxShaders();

} // namespace Dolbo
