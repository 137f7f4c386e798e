// The Unicode bidirectional algorithm's logical-to-visual step for plain strings: each line
// (split at line feeds) is reordered for display left to right, with Arabic letters turned
// into their joined presentation forms. For code that hands already-ordered text to a text
// component; lay such text out with TextGenerationSettings::bidiReordering off.
// Leans on FriBidi.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class BidiReorderer {
public:
    // UTF-8 in logical order to UTF-8 in visual order. Paragraph direction per line comes
    // from its first strong character (left to right when there is none).
    static std::string LogicalToVisual(std::string_view text);
    // True when the text holds a right-to-left character (Arabic, Hebrew, ...).
    static bool HasRightToLeft(std::string_view text);
};

} // namespace engine
