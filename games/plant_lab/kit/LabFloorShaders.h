// The lab floor's shaders, registered by name with the engine:
//   kFloorDentShader: the floor's planks in their own vertex colours times "_Color", lit, with a
//     soft mound of earth pushed up under a dragging finger: "_DeformWorldPos" gives its middle in
//     world space (x, y, z) and its strength (w, 0 for none, about 1 for a full mound of
//     kFloorDentHeight), "_Distance" its radius across the floor. The mound shades towards
//     "_DirtColor" with its height and tilts the light with its slope.
//   kShelfShadowShader: a soft dark patch under a shelf, unlit and see-through: "_Color" with an
//     opacity of the vertex colour's red (white in the middle, black at the soft rim) times
//     "_Alpha".
#pragma once

#include "games/plant_lab/Export.h"

namespace Gruvio {

inline constexpr const char* kFloorDentShader = "Pipkin/Content/Gruvio/Custom/FloorDent";
inline constexpr const char* kShelfShadowShader = "Pipkin/Content/Gruvio/Custom/ShelfShadow";
// How high a mound of strength 1 rises (world units).
inline constexpr float kFloorDentHeight = 0.14f;

// Registers both shaders; idempotent.
GAMES_PLANT_LAB_API void RegisterLabFloorShaders();

} // namespace Gruvio
