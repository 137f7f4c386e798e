// An RGBA8 pixel buffer, row-major with row 0 first: the toolkit's stand-in for a texture.
// Gradient strips, atlases and rendered images are handed out in this form.
#pragma once

#include <vector>

#include "vector/Color.h"

namespace VumoVectorGraphics::VectorUtils {

struct RawTexture {
    std::vector<Color32> Rgba;
    int Width = 0;
    int Height = 0;

    Color32 At(int x, int y) const { return Rgba[static_cast<size_t>(y) * Width + x]; }
};

} // namespace VumoVectorGraphics::VectorUtils
