// The water tank's surface shader, registered by name with the engine:
//   kWaterSurfaceShader: see-through water in "_Color" (its alpha the opacity), a lighter "_FoamColor"
//     band at the top. Its top vertices (local y at "_MeshTop") ride waves read from the shared values
//     "_waveStrength" (height), "_waveFreq" (waves per unit across), "_waveSpeed" (their pace) and
//     "_waterRotationPivot" (the x the surface tilts about, with the waves' strength); "_WaterTime"
//     is the tank's clock and "_waterPushZ" moves the water toward the eye (negative: nearer);
//     "_Fade" (1 unless set) scales the opacity, for water that dries away. It draws only where the
//     stencil passes "_StencilComp" (a CompareFunction; always unless set) against "_StencilRef".
//   kWaterMaskShader: the glass's mark for the water: drawn with the water's mesh and the same
//     waves, its heights held within "_MaskBottom".."_MaskTop" (world), it shows nothing and writes
//     "_StencilRef" (kTankWaterStencil unless set) into the stencil, just before the water draws.
//     Water testing "equal" to that mark shows only where the mask covers: inside the glass, never
//     above its rim or under its floor, and not at all while the mask is scaled to nothing.
#pragma once

#include "games/plant_lab/Export.h"

namespace Gruvio {

inline constexpr const char* kWaterSurfaceShader = "Pipkin/Content/Gruvio/Custom/WaterSurface";
inline constexpr const char* kWaterMaskShader = "Pipkin/Content/Gruvio/Custom/WaterMask";
// The stencil value the tank's glass marks (the alga's bubble writes 0 and, in the lab, 5).
inline constexpr int kTankWaterStencil = 3;

// Registers the shader; idempotent.
GAMES_PLANT_LAB_API void RegisterWaterShaders();

} // namespace Gruvio
