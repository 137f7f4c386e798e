// Gradients and rectangle packing for the fill atlas (namespace VectorUtils): sampling a
// gradient, radial addressing, rasterising gradient texels, a column packer for atlas
// rectangles, raw-texture blits and the two texel encodings of per-fill settings.
#pragma once

#include "vector/Export.h"

#include <glm/vec2.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "vector/Color.h"
#include "vector/RawTexture.h"
#include "vector/Scene.h"
#include "vector/VectorUtils.h"

namespace VumoVectorGraphics::VectorUtils {

// Opaque white without stops; a position on a stop gives that stop's colour.
VECTOR_API VumoVectorGraphics::Color SampleGradient(const std::vector<GradientStop>& stops, float u);
// Where the ray first leaves the unit circle; NaN when it misses.
VECTOR_API glm::vec2 RayUnitCircleFirstHit(glm::vec2 rayStart, glm::vec2 rayDir);
// 0 at the focus, 1 on the unit circle.
VECTOR_API float RadialAddress(glm::vec2 uv, glm::vec2 focus);
VECTOR_API std::vector<Color32> RasterizeGradient(const GradientFill& gradient, int width, int height);
std::vector<Color32> RasterizeGradientStripe(const GradientFill& gradient, int width);

using FillSize = std::pair<std::shared_ptr<IFill>, glm::vec2>;
// Top-to-bottom columns of limited height (1024, or the tallest item); writes the size used.
VECTOR_API std::vector<PackRectItem> PackRects(const std::vector<FillSize>& fillSizes, glm::vec2& atlasDims);

// Texels falling outside dest are skipped; a texture with fewer pixels than its size copies nothing.
VECTOR_API void BlitRawTexture(const RawTexture& src, RawTexture& dest, int destX, int destY, bool rotate);
// Two integers up to 255*255+254 in base 255: (v0 / 255, v0 % 255, v1 / 255, v1 % 255).
VECTOR_API void WriteRawInt2Packed(RawTexture& dest, int v0, int v1, int destX, int destY);
// Each value as the low byte of (int)(f * 255 + 0.5).
VECTOR_API void WriteRawFloat4Packed(RawTexture& dest, float f0, float f1, float f2, float f3, int destX, int destY);

} // namespace VumoVectorGraphics::VectorUtils
