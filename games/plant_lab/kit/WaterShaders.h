// The water tank's surface shader, registered by name with the engine:
//   kWaterSurfaceShader: see-through water in "_Color" (its alpha the opacity), a lighter "_FoamColor"
//     band at the top. Its top vertices (local y at "_MeshTop") ride waves read from the shared values
//     "_waveStrength" (height), "_waveFreq" (waves per unit across), "_waveSpeed" (their pace) and
//     "_waterRotationPivot" (the x the surface tilts about, with the waves' strength); "_WaterTime"
//     is the tank's clock and "_waterPushZ" moves the water toward the eye (negative: nearer);
//     "_Fade" (1 unless set) scales the opacity, for water that dries away.
#pragma once

#include "games/plant_lab/Export.h"

namespace Gruvio {

inline constexpr const char* kWaterSurfaceShader = "Pipkin/Content/Gruvio/Custom/WaterSurface";

// Registers the shader; idempotent.
GAMES_PLANT_LAB_API void RegisterWaterShaders();

} // namespace Gruvio
