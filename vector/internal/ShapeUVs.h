// The fill-space mapping of a shape: its box onto the unit square with y turned down, then the
// fill's own transform. GenerateShapeUVs applies it to whole vertex arrays, the vertex-colour
// mesh to single points, so both sample a fill at the same place. Leans on Matrix2D and Rect.
#pragma once

#include "vector/Matrix2D.h"
#include "vector/Rect.h"

namespace VumoVectorGraphics::internal {

inline Matrix2D ShapeUVMatrix(const Rect& bounds, const Matrix2D& uvTransform) {
    // A flat box would divide by zero; it has no area to texture anyway.
    float w = bounds.width != 0.0f ? bounds.width : 1.0f;
    float h = bounds.height != 0.0f ? bounds.height : 1.0f;
    return Matrix2D::Translate({0, 1}) * Matrix2D::Scale({1, -1}) * uvTransform *
           Matrix2D::Scale({1.0f / w, 1.0f / h}) * Matrix2D::Translate({-bounds.xMin(), -bounds.yMin()});
}

} // namespace VumoVectorGraphics::internal
