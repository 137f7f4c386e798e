// The strip of quads that line and trail renderers draw: two vertices per point, spread across
// the direction the strip faces by the point's width, and the width keys both take. Private to
// engine/render.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/internal/Drawing.h"

#include <span>
#include <vector>

namespace engine::render_internal {

struct StripPoint {
    Vector3 position;
    float width = 1;
    Color32 color;
    float u = 0; // the texture coordinate along the strip
};

// Fills `vertices` and `indices` (replacing them). A loop's points end with the first one again;
// its ends then bend towards each other's neighbours.
void BuildLineStrip(std::span<const StripPoint> points, bool loop, const Vector3& facing,
                    std::vector<BatchVertex>& vertices, std::vector<uint32_t>& indices);

// Width keys (fraction, width) sorted by fraction: straight between keys, held beyond the ends.
// Not for an empty list.
float EvaluateWidthKeys(const std::vector<Vector2>& keys, float t);

} // namespace engine::render_internal
