// Vector image assets: tessellated geometry stored as one vertex list with 16-bit indices,
// the fill atlas, a table of gradient settings and the image size; rendering such an asset
// into a texture; and the texture that carries the settings next to the atlas.
#pragma once

#include "vector/Export.h"

#include <memory>
#include <vector>

#include "vector/Geometry.h"
#include "vector/IVectorRenderer.h"
#include "vector/InternalBridge.h"
#include "vector/RawTexture.h"

namespace VumoVectorGraphics::VectorImageUtils {

// Moves the geometries' vertices into the image's space and rewinds their triangles
// counter-clockwise (a second call moves them again). Fails, with outAsset null and an error
// logged, when the vertices do not fit 16-bit indices. outTexAtlas is none without fills.
VECTOR_API bool MakeVectorImageAsset(const VectorUtils::GeometryList& geoms, int rasterSize,
                                     InternalBridge::VectorImageAssetPtr& outAsset,
                                     std::shared_ptr<const VectorUtils::RawTexture>& outTexAtlas);

// Null for a missing asset or a size below 1; the active target is restored in every case.
VECTOR_API std::shared_ptr<VectorUtils::RawTexture> RenderVectorImageToTexture2D(
    IVectorRenderer& renderer, const InternalBridge::VectorImageAsset* o, int width, int height,
    const VectorMaterial& mat, int antiAliasing);

// Width atlas + 3, height max(settings, atlas height); columns 0..2 of row y encode setting y.
VECTOR_API VectorUtils::RawTexture BuildAtlasWithEncodedSettings(
    const std::vector<InternalBridge::GradientSettingsBridge>& settings, const VectorUtils::RawTexture& atlas);

} // namespace VumoVectorGraphics::VectorImageUtils
