// QualitySettings: what the device can afford of the renderer's costlier parts. For now the main
// light's shadow: on, hard only, or off, the shadow map's resolution, and how far from the camera
// shadows are drawn. The device profile sets them; until then they are the defaults below.
#pragma once

#include "engine/render/Export.h"

namespace engine {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };
// A shadow map of 512, 1024, 2048 or 4096 texels a side.
enum class ShadowResolution { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };

class ENGINE_RENDER_API QualitySettings {
public:
    // All until set: soft shadows stay soft.
    static ShadowQuality shadows();
    static void SetShadows(ShadowQuality q);
    // Medium until set.
    static ShadowResolution shadowResolution();
    static void SetShadowResolution(ShadowResolution r);
    // The side of the shadow map in texels.
    static int shadowMapSize();
    // 40 world units until set; at least 0.1.
    static float shadowDistance();
    static void SetShadowDistance(float distance);
};

} // namespace engine
