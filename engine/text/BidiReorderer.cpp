// Logical-to-visual reordering of plain strings with FriBidi (see BidiReorderer.h).
#include "engine/text/BidiReorderer.h"

#include "engine/text/Utf8.h"

#include <fribidi.h>

#include <vector>

namespace engine {

std::string BidiReorderer::LogicalToVisual(std::string_view text) {
    const std::u32string logical = DecodeUtf8(text);
    std::u32string out;
    out.reserve(logical.size());
    size_t start = 0;
    while (start <= logical.size()) {
        size_t end = logical.find(U'\n', start);
        if (end == std::u32string::npos) end = logical.size();
        const auto len = static_cast<FriBidiStrIndex>(end - start);
        if (len > 0) {
            std::vector<FriBidiChar> visual(len);
            FriBidiParType dir = FRIBIDI_PAR_ON;
            if (fribidi_log2vis(reinterpret_cast<const FriBidiChar*>(logical.data() + start), len, &dir, visual.data(),
                                nullptr, nullptr, nullptr) != 0) {
                // Shaping leaves the joining marks it consumed as zero-width placeholders.
                for (FriBidiChar c : visual) {
                    if (c != 0xFEFF) out.push_back(static_cast<char32_t>(c));
                }
            } else {
                out.append(logical, start, len);
            }
        }
        if (end == logical.size()) break;
        out.push_back(U'\n');
        start = end + 1;
    }
    return EncodeUtf8(out);
}

bool BidiReorderer::HasRightToLeft(std::string_view text) {
    for (char32_t c : DecodeUtf8(text)) {
        if (FRIBIDI_IS_RTL(fribidi_get_bidi_type(static_cast<FriBidiChar>(c)))) return true;
    }
    return false;
}

} // namespace engine
