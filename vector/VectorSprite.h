// A sprite as plain data: what the sprite builder hands to the engine in place of an engine
// sprite. The geometry is in the sprite rectangle's pixel space (0..width, 0..height), as a
// sprite's overridden geometry is given; the engine converts it with UnitVertices().
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "vector/Color.h"
#include "vector/RawTexture.h"
#include "vector/Rect.h"

namespace VumoVectorGraphics {

struct VectorSprite {
    VumoVectorGraphics::Rect rect; // pixels
    glm::vec2 pivot{0.5f, 0.5f};   // normalised to rect
    float pixelsPerUnit = 100.0f;
    std::shared_ptr<const VectorUtils::RawTexture> texture; // the fill atlas, or none
    std::vector<glm::vec2> vertices;                        // rect pixel space
    std::vector<std::uint16_t> indices;
    std::vector<Color32> colors; // empty or one per vertex
    std::vector<glm::vec2> uv0;  // atlas coordinates, empty without an atlas
    std::vector<glm::vec2> uv2;  // setting indices (row, 0), empty without an atlas

    glm::vec2 PivotPixels() const { return {pivot.x * rect.width, pivot.y * rect.height}; }
    // Positions in world units relative to the pivot, as engine sprites hold them.
    std::vector<glm::vec2> UnitVertices() const {
        std::vector<glm::vec2> out;
        out.reserve(vertices.size());
        glm::vec2 p = PivotPixels();
        for (auto v : vertices) out.push_back((v - p) / pixelsPerUnit);
        return out;
    }
};

using VectorSpritePtr = std::shared_ptr<VectorSprite>;

} // namespace VumoVectorGraphics
