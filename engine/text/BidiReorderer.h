// The Unicode bidirectional algorithm's logical-to-visual step for plain strings: each line
// (split at line feeds) is reordered for display left to right, with Arabic letters turned
// into their joined presentation forms. For code that hands already-ordered text to a text
// component; lay such text out with TextGenerationSettings::bidiReordering off. The way back
// (VisualToLogical) lets the text layout break such text into lines in reading order.
// Leans on FriBidi.
#pragma once

#include "engine/text/Export.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ENGINE_TEXT_API BidiReorderer {
public:
    // UTF-8 in logical order to UTF-8 in visual order. Paragraph direction per line comes
    // from its first strong character (left to right when there is none). Rich-text tags
    // (<b>, <i>, <color=...>, <size=...> and their closing tags) move as whole characters, their
    // own letters unreversed, so that the way back finds them as they were.
    static std::string LogicalToVisual(std::string_view text);
    // True when the text holds a right-to-left character (Arabic, Hebrew, ...).
    static bool HasRightToLeft(std::string_view text);
    static bool HasRightToLeft(std::u32string_view text);

    // The reading (logical) order of a text in visual order, as LogicalToVisual makes it: each
    // line is reordered back and its mirrored brackets turned back; joined letter forms stay as
    // they are. A line whose rightmost strong character is right to left is taken as a
    // right-to-left paragraph (a reordered line that starts with a right-to-left letter ends
    // with it on the right); the result is exact for such lines and for lines of one direction.
    // `visualIndex`, when given, receives for each character of the result its index in `visual`.
    static std::u32string VisualToLogical(std::u32string_view visual, std::vector<int>* visualIndex = nullptr);
};

} // namespace engine
