// The burner's, the freezer's and the spinner's own shaders, registered by name with the engine
// (all unlit: the props' vertex colours times "_Color", each with what its component writes):
//   kHeatFrostShader: the frosting plate: its "_Mask" (x, y, z: three layers of frost that come in
//     one after another) whitens it in a crystal pattern over a pale haze.
//   kHeatFloorFrostShader: the freezer's floor: "_Progress" frosts it over.
//   kHeatFlameShader: the burner's flame: "_Base" below 1 makes it glow towards white at its core.
//   kHeatLiquidShader: the beaker's liquid: its top rides the wave of phase "_Progress" and height
//     "_WaveHeight" (the same wave the creature's water surface follows, "_WaveLength" its number).
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

inline constexpr const char* kHeatFrostShader = "Pipkin/Content/Zintra/HeatFrost";
inline constexpr const char* kHeatFloorFrostShader = "Pipkin/Content/Zintra/HeatFloorFrost";
inline constexpr const char* kHeatFlameShader = "Pipkin/Content/Zintra/HeatFlame";
inline constexpr const char* kHeatLiquidShader = "Pipkin/Content/Zintra/HeatLiquid";

// Registers every shader above; idempotent.
GAMES_ELEMENTS_LAB_API void RegisterHeatShaders();

} // namespace Zintra
