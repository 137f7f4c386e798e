// What a font knows about one character placed in its texture at one size and style:
// the glyph's box relative to the pen on the baseline (pixels, y up), how far the pen
// moves, and the texture coordinates of the box's corners (see GlyphAtlas.h for the
// texture-coordinate convention).
#pragma once

#include "engine/text/FontStyle.h"

#include <glm/vec2.hpp>

namespace engine {

struct CharacterInfo {
    char32_t index = 0; // the character
    int size = 0;       // pixel size it was drawn at
    FontStyle style = FontStyle::Normal;
    int advance = 0;        // pen movement in whole pixels
    int minX = 0, maxX = 0; // left and right of the glyph box
    int minY = 0, maxY = 0; // bottom and top of the glyph box
    glm::vec2 uvBottomLeft{0}, uvBottomRight{0}, uvTopRight{0}, uvTopLeft{0};

    int glyphWidth() const { return maxX - minX; }
    int glyphHeight() const { return maxY - minY; }
    int bearing() const { return minX; }
};

} // namespace engine
