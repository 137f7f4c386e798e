// Logical-to-visual reordering of plain strings with FriBidi (see BidiReorderer.h).
#include "engine/text/BidiReorderer.h"

#include "engine/text/Utf8.h"

#include <fribidi.h>

#include <vector>

namespace engine {

namespace {

// Rich-text tags (<b>, </i>, <color=#fff>, <size=40>) are markup, not text: reordered as text, a
// right-to-left line would turn "</b>" into "<b/>" and leave the bold run unclosed. Each one
// stands in the reordering as one neutral character and comes back whole, so that a tag that
// opened a run in reading order still opens it when the visual order is read back.
constexpr char32_t kTagStandIn = U'\uFFFC';
constexpr size_t kLongestTag = 64;

bool IsTagName(std::u32string_view name) {
    std::string lower;
    for (char32_t c : name) {
        if (c > 0x7F) return false;
        lower.push_back(static_cast<char>(c | 0x20));
    }
    return lower == "b" || lower == "i" || lower == "color" || lower == "size";
}

// The length of the tag that starts at `text[i]`, 0 when none does.
size_t TagLengthAt(std::u32string_view text, size_t i) {
    if (text[i] != U'<') return 0;
    size_t j = i + 1;
    while (j < text.size() && j - i <= kLongestTag && text[j] != U'>' && text[j] != U'<' && text[j] != U'\n') ++j;
    if (j >= text.size() || text[j] != U'>') return 0;
    std::u32string_view body = text.substr(i + 1, j - i - 1);
    if (!body.empty() && body[0] == U'/') body.remove_prefix(1);
    body = body.substr(0, body.find(U'='));
    return IsTagName(body) ? j - i + 1 : 0;
}

// A text with each tag as one stand-in character; `start` and `length` give, per character of
// `text`, where it came from in the text given (a tag's whole length for its stand-in).
struct Masked {
    std::u32string text;
    std::vector<size_t> start, length;
};

Masked MaskTags(std::u32string_view given) {
    Masked m;
    for (size_t i = 0; i < given.size();) {
        const size_t tag = TagLengthAt(given, i);
        m.text.push_back(tag ? kTagStandIn : given[i]);
        m.start.push_back(i);
        m.length.push_back(tag ? tag : 1);
        i += tag ? tag : 1;
    }
    return m;
}

bool IsTag(const Masked& m, size_t i) { return m.text[i] == kTagStandIn && m.length[i] > 1; }

} // namespace

std::string BidiReorderer::LogicalToVisual(std::string_view text) {
    const std::u32string given = DecodeUtf8(text);
    if (!HasRightToLeft(given)) return std::string(text);
    const Masked masked = MaskTags(given);
    const std::u32string& logical = masked.text;
    std::u32string out;
    out.reserve(logical.size());
    size_t start = 0;
    while (start <= logical.size()) {
        size_t end = logical.find(U'\n', start);
        if (end == std::u32string::npos) end = logical.size();
        const auto len = static_cast<FriBidiStrIndex>(end - start);
        if (len > 0) {
            std::vector<FriBidiChar> visual(len);
            std::vector<FriBidiStrIndex> fromLogical(len);
            FriBidiParType dir = FRIBIDI_PAR_ON;
            if (fribidi_log2vis(reinterpret_cast<const FriBidiChar*>(logical.data() + start), len, &dir, visual.data(),
                                nullptr, fromLogical.data(), nullptr) != 0) {
                for (FriBidiStrIndex k = 0; k < len; ++k) {
                    const size_t from = start + static_cast<size_t>(fromLogical[k]);
                    if (IsTag(masked, from)) {
                        out.append(given, masked.start[from], masked.length[from]);
                    } else if (visual[k] != 0xFEFF) {
                        // (shaping leaves the joining marks it consumed as zero-width placeholders)
                        out.push_back(static_cast<char32_t>(visual[k]));
                    }
                }
            } else {
                out.append(given, masked.start[start],
                           masked.start[end - 1] + masked.length[end - 1] - masked.start[start]);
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

std::u32string BidiReorderer::VisualToLogical(std::u32string_view given, std::vector<int>* givenIndex) {
    const Masked masked = MaskTags(given);
    const std::u32string_view visual = masked.text;
    std::u32string out(visual);
    std::vector<int> index(visual.size());
    for (size_t i = 0; i < visual.size(); ++i) index[i] = static_cast<int>(i);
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
                index[start + k] = static_cast<int>(start + from);
            }
        }
        start = end + 1;
    }
    // The stand-ins back to their tags, and every index to the text given.
    std::u32string back;
    back.reserve(given.size());
    if (givenIndex) givenIndex->clear();
    for (size_t k = 0; k < out.size(); ++k) {
        const auto from = static_cast<size_t>(index[k]);
        if (IsTag(masked, from)) {
            back.append(given, masked.start[from], masked.length[from]);
        } else {
            back.push_back(out[k]);
        }
        if (givenIndex) {
            for (size_t j = 0; j < (IsTag(masked, from) ? masked.length[from] : 1); ++j)
                givenIndex->push_back(static_cast<int>(masked.start[from] + j));
        }
    }
    return back;
}

} // namespace engine
