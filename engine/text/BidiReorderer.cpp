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

bool BidiReorderer::HasRightToLeft(std::string_view text) { return HasRightToLeft(DecodeUtf8(text)); }

bool BidiReorderer::HasRightToLeft(std::u32string_view text) {
    for (char32_t c : text) {
        if (FRIBIDI_IS_RTL(fribidi_get_bidi_type(static_cast<FriBidiChar>(c)))) return true;
    }
    return false;
}

std::u32string BidiReorderer::VisualToLogical(std::u32string_view visual, std::vector<int>* visualIndex) {
    std::u32string out(visual);
    if (visualIndex) {
        visualIndex->resize(visual.size());
        for (size_t i = 0; i < visual.size(); ++i) (*visualIndex)[i] = static_cast<int>(i);
    }
    size_t start = 0;
    while (start < visual.size()) {
        size_t end = visual.find(U'\n', start);
        if (end == std::u32string_view::npos) end = visual.size();
        const auto n = static_cast<FriBidiStrIndex>(end - start);
        const auto* line = reinterpret_cast<const FriBidiChar*>(visual.data() + start);
        std::vector<FriBidiCharType> types(n);
        std::vector<FriBidiBracketType> brackets(n);
        std::vector<FriBidiLevel> levels(n);
        std::vector<FriBidiStrIndex> map(n);
        fribidi_get_bidi_types(line, n, types.data());
        fribidi_get_bracket_types(line, n, types.data(), brackets.data());
        FriBidiParType dir = FRIBIDI_PAR_LTR;
        for (FriBidiStrIndex i = n; i-- > 0;) {
            if (FRIBIDI_IS_STRONG(types[i])) {
                dir = FRIBIDI_IS_RTL(types[i]) ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
                break;
            }
        }
        for (FriBidiStrIndex i = 0; i < n; ++i) map[i] = i;
        // Reordering is its own inverse when the levels agree, as they do for a reordered line
        // read with the direction it was reordered in; marks stay after their base both ways.
        if (n > 0 && fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &dir, levels.data()) != 0 &&
            fribidi_reorder_line(FRIBIDI_FLAG_REORDER_NSM, types.data(), n, 0, dir, levels.data(), nullptr,
                                 map.data()) != 0) {
            for (FriBidiStrIndex k = 0; k < n; ++k) {
                const FriBidiStrIndex from = map[k];
                FriBidiChar c = line[from], mirrored = 0;
                if ((levels[from] & 1) && fribidi_get_mirror_char(c, &mirrored)) c = mirrored;
                out[start + k] = static_cast<char32_t>(c);
                if (visualIndex) (*visualIndex)[start + k] = static_cast<int>(start + from);
            }
        }
        start = end + 1;
    }
    return out;
}

} // namespace engine
