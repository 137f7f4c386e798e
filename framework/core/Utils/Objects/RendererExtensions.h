// RendererExtensions: a renderer's world bounds that never sit at the origin by accident: empty
// bounds are placed at the renderer's object instead.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Math.h"

namespace engine {
class Renderer;
}

namespace VumoUtils {

class FRAMEWORK_CORE_API RendererExtensions {
public:
    static engine::Bounds GetBounds(const engine::Renderer& renderer);
};

} // namespace VumoUtils
