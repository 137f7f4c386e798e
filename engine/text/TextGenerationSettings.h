// Everything that decides how a string is laid out: font and size, style, spacing,
// alignment in the rectangle, wrapping and truncation, best fit, and the rectangle itself.
#pragma once

#include "engine/text/FontStyle.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace engine {

class Font;

// Where the block of lines sits in the rectangle: row (upper, middle, lower) then column.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Wrap: lines break to stay within the rectangle's width. Overflow: lines break only at line feeds.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
// Truncate: lines that do not fit the rectangle's height are dropped. Overflow: all lines are kept.
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    glm::vec4 color{0, 0, 0, 1}; // RGBA 0..1, for text outside colour tags
    int fontSize = 0;            // in units; 0 means the font's own size
    float lineSpacing = 1.0f;    // multiple of the line height from one line to the next
    bool richText = true;
    float scaleFactor = 1.0f; // pixels per unit: glyphs are drawn at fontSize * scaleFactor
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10; // best-fit limits, in units
    int resizeTextMaxSize = 40;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    glm::vec2 generationExtents{0, 0}; // the rectangle's size, in units
    glm::vec2 pivot{0.5f, 0.5f};       // the origin of the output, as a fraction of the rectangle
    // False for text that is already in visual order (for example reordered by
    // BidiReorderer): a line of it is laid out left to right exactly as given, and text that
    // wraps breaks into lines in reading order (right-to-left text in visual order is read
    // back with BidiReorderer::VisualToLogical), each line then reordered on its own.
    bool bidiReordering = true;

    bool operator==(const TextGenerationSettings&) const = default;
};

} // namespace engine
