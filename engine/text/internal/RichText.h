// Rich-text markup: <b>, <i>, <color=...> and <size=N> with their closing tags. Tags are
// taken out of the visible text; anything that is not a well-formed tag (an unknown name, a
// bad value, a closing tag with nothing open, a '<' without '>') stays as plain text.
// A tag left open runs to the end of the text.
#pragma once

#include "engine/text/Export.h"

#include "engine/text/FontStyle.h"

#include <glm/gtc/type_precision.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine::text_internal {

struct StyledText {
    std::u32string chars;           // visible characters
    std::vector<int> source;        // index of each visible character in the source text
    std::vector<uint8_t> style;     // FontStyle per visible character
    std::vector<glm::u8vec4> color; // RGBA per visible character
    std::vector<float> size;        // size from a <size> tag, 0 for the base size
    int sourceLength = 0;
};

ENGINE_TEXT_API StyledText ParseRichText(std::u32string_view source, bool richText, FontStyle baseStyle,
                                         glm::u8vec4 baseColor);

// "#RRGGBB", "#RRGGBBAA" or a colour name (red, blue, ...), optionally in quotes.
ENGINE_TEXT_API bool ParseColor(std::u32string_view text, glm::u8vec4& out);

} // namespace engine::text_internal
