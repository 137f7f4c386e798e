// Utf32: UTF-8 decoding (bad bytes become U+FFFD) and encoding.
#include "engine/ui/internal/Utf32.h"

namespace engine::ui_internal {

// Converts text between UTF-8 bytes and code points. Decoding walks the bytes by index and appends
// one code point per step, moving on by one to four bytes. Malformed sequences turn into U+FFFD,
// so encoding such a result gives the bytes EF BF BD instead of the original ones. Encoding picks
// the byte count from the size of the value, and the string overload joins the results of the
// single-character one.
std::u32string ToUtf32(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    // The bound is tested first, so a sequence cut off by the end of the view counts as lacking
    // its continuation bytes.
    auto cont = [&](size_t k) { return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        size_t len = 1;
        // A lead byte whose continuation bytes are missing becomes one U+FFFD, and the byte
        // after it starts the next character (so no following letter is swallowed).
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && cont(i + 1)) {
            // C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
            len = 2;
            // Overlong forms are refused: C1 81 would decode to 0x41, which has a one-byte form.
            // Both bytes are consumed for one U+FFFD.
            if (cp < 0x80) cp = 0xFFFD;
        } else if ((c >> 4) == 0xE && cont(i + 1) && cont(i + 2)) {
            cp = ((c & 0x0F) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) | (static_cast<unsigned char>(s[i + 2]) & 0x3F);
            len = 3;
            // Also refuses UTF-16 surrogates, such as ED A0 80, which decodes to 0xD800.
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        } else if ((c >> 3) == 0x1E && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            cp = ((c & 0x07) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 12) |
                 ((static_cast<unsigned char>(s[i + 2]) & 0x3F) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3F);
            len = 4;
            // F4 90 80 80 decodes to 0x110000, just past the last code point.
            if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::string ToUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) out += ToUtf8(c);
    return out;
}

} // namespace engine::ui_internal
