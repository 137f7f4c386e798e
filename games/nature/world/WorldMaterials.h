// The world's own shaders and materials: the ground in its four kinds (grass, sand by the water,
// snow on the mountains, both), the border skirts, the layered water and its skirts, and the
// trees' plain, fading and shadow materials. The texture controller may replace any of them; what
// it leaves empty is filled from here.
#pragma once

#include "games/nature/Export.h"

namespace Feldra::Runtime::Nature {

struct SegmentMaterials;

// The shader names, registered by RegisterWorldShaders.
inline constexpr const char* kGroundShader = "Feldra/World/Ground";
inline constexpr const char* kEdgeShader = "Feldra/World/Edge";
inline constexpr const char* kWaterShader = "Feldra/World/Water";
inline constexpr const char* kTreeShader = "Feldra/World/Tree";
inline constexpr const char* kFadeTreeShader = "Feldra/World/Fade Tree";
inline constexpr const char* kShadowShader = "Feldra/World/Shadow";

// Adds the world's shaders to the engine's set (the front door calls it; idempotent).
GAMES_NATURE_API void RegisterWorldShaders();
// Fills every empty material of the set from the world's shaders.
GAMES_NATURE_API void FillDefaultMaterials(SegmentMaterials& materials);
// Hands the map's levels to the ground and skirt materials that take them.
GAMES_NATURE_API void SetGroundLevels(const SegmentMaterials& materials, float waterLevel, float beachOffset,
                                      float mountainLevel, float edgeMinY);

} // namespace Feldra::Runtime::Nature
