// RendererExtensions: the bounds with the empty case placed at the object.
#include "framework/core/Utils/Objects/RendererExtensions.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace VumoUtils {

engine::Bounds RendererExtensions::GetBounds(const engine::Renderer& renderer) {
    engine::Bounds bounds = renderer.bounds();
    if (engine::ApproximatelyEqual(bounds.size(), engine::Vector3(0.0f)))
        bounds = engine::Bounds(renderer.transform()->position(), engine::Vector3(0.0f));
    return bounds;
}

} // namespace VumoUtils
