// The food's shaders and the food controller's material templates.
//
// A food piece is drawn twice (see FoodInstanceDrawing.cpp): its back, a little behind, in a darker
// tone of its texture (seen where a cut or a gap leaves the front open); then its
// front, the texture with a rim that darkens towards the piece's edge ("_Threshold", "_Strength"),
// spice splats from the vertex colours (alpha the strength, the pattern moved by "_SplatOffset"),
// and the boiled tint "_ModColor" over it by "_ModColorBlend". The two-texture front shows "_MainTex"
// at "_Blend" 0 and "_SecTex" at "_Blend" 1.
#pragma once

#include "games/cooking/Export.h"

namespace Brasko {

class FoodController;

inline constexpr const char* kFoodFrontShader = "Brasko/Food/Front";
inline constexpr const char* kFoodFrontTex2Shader = "Brasko/Food/FrontTex2";
inline constexpr const char* kFoodBackShader = "Brasko/Food/Back";

// Registers the three shaders once.
GAMES_COOKING_API void RegisterFoodShaders();
// Gives the controller its back, front, two-texture and no-depth templates where it has none.
GAMES_COOKING_API void InstallFoodMaterials(FoodController& controller);

} // namespace Brasko
