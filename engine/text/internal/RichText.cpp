// Rich-text markup parsing (see RichText.h).
#include "engine/text/internal/RichText.h"

#include <algorithm>
#include <cmath>

namespace engine::text_internal {

namespace {

// Splits marked-up text into visible characters and, for each, its source index, style, colour and
// size. ParseRichText walks the source once and offers each bracketed piece to ApplyTag, which
// either updates the running State or refuses, in which case the '<' is kept as text. State holds
// whatever tags are open at the current position, and each visible character takes a snapshot of
// it. ParseColor also serves callers outside the markup.
constexpr size_t kMaxTagLength = 64;
// Larger sizes are clamped to this, but ParseSize refuses a number once it passes ten times as
// much: 5000 becomes 1000, while 20000 makes the tag plain text.
constexpr float kMaxSizeTag = 1000.0f;

char32_t Lower(char32_t c) { return (c >= U'A' && c <= U'Z') ? c + 32 : c; }

// Only `a` is folded, and only its ASCII letters, so the second argument must already be
// lowercase.
bool EqualsLower(std::u32string_view a, std::string_view lowerAscii) {
    if (a.size() != lowerAscii.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != static_cast<char32_t>(lowerAscii[i])) return false;
    }
    return true;
}

int HexValue(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    c = Lower(c);
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a' + 10);
    return -1;
}

struct NamedColor {
    const char* name;
    uint32_t rgba;
};

// Colours are packed with red in the top byte and alpha in the lowest. Names must be lowercase for
// EqualsLower to match them.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},    {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},
    {"grey", 0x808080ff},    {"gray", 0x808080ff},     {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},   {"navy", 0x000080ff},      {"olive", 0x808000ff},
    {"orange", 0xffa500ff},  {"purple", 0x800080ff},   {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},    {"white", 0xffffffff},    {"yellow", 0xffff00ff},
};

std::u32string_view Unquote(std::u32string_view v) {
    // The size check keeps a lone quote mark from counting as both its own opening and closing.
    // Mismatched quotes stay in the value, which then fails to parse.
    if (v.size() >= 2 && (v.front() == U'"' || v.front() == U'\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

bool ParseSize(std::u32string_view v, float& out) {
    v = Unquote(v);
    if (v.empty()) return false;
    // `scale` is 0 until the dot is seen, then holds the weight of the next decimal: "12.5" goes
    // 1, 12, then adds 5 * 0.1. A second dot, as in "1.2.3", is refused.
    float value = 0, scale = 0;
    bool digits = false;
    for (char32_t c : v) {
        if (c >= U'0' && c <= U'9') {
            digits = true;
            if (scale == 0) value = value * 10 + static_cast<float>(c - U'0');
            else {
                value += static_cast<float>(c - U'0') * scale;
                scale *= 0.1f;
            }
            if (value > kMaxSizeTag * 10) return false;
        } else if (c == U'.' && scale == 0) {
            scale = 0.1f;
        } else {
            return false;
        }
    }
    // Zero is refused because a size of 0 in StyledText means the base size.
    if (!digits || value <= 0) return false;
    out = std::min(value, kMaxSizeTag);
    return true;
}

// Counters and stacks let tags nest, so closing an inner colour brings back the outer one. Each
// kind is tracked apart, so "<b><i></b></i>" closes properly despite the crossed order.
struct State {
    int bold = 0;
    int italic = 0;
    std::vector<glm::u8vec4> colors;
    std::vector<float> sizes;
};

// Applies one tag (the text between '<' and '>'); false when it is not a tag we know.
bool ApplyTag(std::u32string_view tag, State& s) {
    // Tags are compared whole, without trimming, so "<b >" stays text. A refused tag must leave
    // the State untouched, since its characters will be shown.
    if (EqualsLower(tag, "b")) {
        ++s.bold;
        return true;
    }
    if (EqualsLower(tag, "i")) {
        ++s.italic;
        return true;
    }
    if (EqualsLower(tag, "/b")) {
        if (s.bold == 0) return false;
        --s.bold;
        return true;
    }
    if (EqualsLower(tag, "/i")) {
        if (s.italic == 0) return false;
        --s.italic;
        return true;
    }
    if (EqualsLower(tag, "/color")) {
        if (s.colors.empty()) return false;
        s.colors.pop_back();
        return true;
    }
    if (EqualsLower(tag, "/size")) {
        if (s.sizes.empty()) return false;
        s.sizes.pop_back();
        return true;
    }
    const size_t eq = tag.find(U'=');
    if (eq == std::u32string_view::npos) return false;
    const auto name = tag.substr(0, eq);
    const auto value = tag.substr(eq + 1);
    if (EqualsLower(name, "color")) {
        glm::u8vec4 c;
        if (!ParseColor(value, c)) return false;
        s.colors.push_back(c);
        return true;
    }
    if (EqualsLower(name, "size")) {
        float size = 0;
        if (!ParseSize(value, size)) return false;
        s.sizes.push_back(size);
        return true;
    }
    return false;
}

} // namespace

// `out` is written only on success. "#ff8000" gives 255, 128, 0 and keeps the preset alpha of 255;
// eight digits replace the alpha too.
bool ParseColor(std::u32string_view v, glm::u8vec4& out) {
    v = Unquote(v);
    if (!v.empty() && v[0] == U'#') {
        const auto hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        uint8_t bytes[4] = {0, 0, 0, 255};
        // The length check above makes the digit count even, so hex[i + 1] is always in range.
        for (size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexValue(hex[i]), lo = HexValue(hex[i + 1]);
            if (hi < 0 || lo < 0) return false;
            bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
        out = {bytes[0], bytes[1], bytes[2], bytes[3]};
        return true;
    }
    for (const auto& named : kNamedColors) {
        if (EqualsLower(v, named.name)) {
            out = {static_cast<uint8_t>(named.rgba >> 24), static_cast<uint8_t>(named.rgba >> 16),
                   static_cast<uint8_t>(named.rgba >> 8), static_cast<uint8_t>(named.rgba)};
            return true;
        }
    }
    return false;
}

StyledText ParseRichText(std::u32string_view src, bool richText, FontStyle baseStyle, glm::u8vec4 baseColor) {
    StyledText out;
    out.sourceLength = static_cast<int>(src.size());
    out.chars.reserve(src.size());
    State s;
    const size_t n = src.size();
    // The output vectors grow together and stay index-aligned: "a<b>c</b>" yields "ac" with source
    // indices 0 and 4, the second character bold.
    for (size_t i = 0; i < n;) {
        if (richText && src[i] == U'<') {
            // The scan stops at a second '<', so in "<<b>x" the first bracket is text and the bold
            // tag still works. The length cap bounds the work spent on a stray '<'.
            size_t j = i + 1;
            while (j < n && j - i <= kMaxTagLength && src[j] != U'>' && src[j] != U'<' && src[j] != U'\n') ++j;
            if (j < n && src[j] == U'>' && ApplyTag(src.substr(i + 1, j - i - 1), s)) {
                i = j + 1;
                continue;
            }
        }
        out.chars.push_back(src[i]);
        out.source.push_back(static_cast<int>(i));
        // Tags can only add to the base style: "</b>" does not undo bold that came from baseStyle.
        out.style.push_back(
            static_cast<uint8_t>(MakeFontStyle(IsBold(baseStyle) || s.bold > 0, IsItalic(baseStyle) || s.italic > 0)));
        out.color.push_back(s.colors.empty() ? baseColor : s.colors.back());
        out.size.push_back(s.sizes.empty() ? 0.0f : s.sizes.back());
        ++i;
    }
    return out;
}

} // namespace engine::text_internal
