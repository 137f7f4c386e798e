// RenderSettings: the scene's lighting settings that belong to no light: the ambient colour
// every lit point receives (see Light.h).
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Math.h"

namespace engine {

class ENGINE_RENDER_API RenderSettings {
public:
    // Dark grey until set.
    static Color ambientLight();
    static void SetAmbientLight(const Color& c);
};

} // namespace engine
