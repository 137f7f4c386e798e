/*
 * Decodes percent-encoded text, splits query strings into name and value pairs, and checks
 * absolute addresses before handing them to the engine's parser. Query parsing runs each name and
 * value through the decoder, which accepts a result only if it is valid UTF-8. Failures come back
 * as an empty optional, with the reason written to the error string when the caller passed one.
 * Nothing is kept between calls.
 */
#include "framework/core/Utils/Web/HttpUtility.h"

#include "engine/net/UrlParts.h"

#include <memory>

namespace VumoUtils {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The lead byte gives the number of continuation bytes and the first bits of the code point; each
// continuation byte adds six more. For C3 BC that is 0x03, then 0x03 * 64 + 0x3C = 0xFC, the
// letter "ü".
bool IsUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        unsigned cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused here, before the loop would read
        // past it.
        if (i + extra >= s.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += extra + 1;
    }
    return true;
}

} // namespace

std::optional<std::string> HttpUtility::UrlDecode(std::string_view text, std::string* error) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text; otherwise -1 stands in for them and the escape
            // is refused like one with wrong digits.
            const bool whole = i + 2 < text.size();
            const int hi = whole ? HexValue(text[i + 1]) : -1;
            const int lo = whole ? HexValue(text[i + 2]) : -1;
            if (hi < 0 || lo < 0) {
                if (error) *error = "bad percent-encoding at position " + std::to_string(i);
                return std::nullopt;
            }
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    // Checked only after the whole text is decoded, since one character may be spread over several
    // escapes, as in "%C3%BC".
    if (!IsUtf8(out)) {
        if (error) *error = "the decoded text is not UTF-8";
        return std::nullopt;
    }
    return out;
}

// One bad escape refuses the whole query, not just its pair. The position in the error counts from
// the start of the name or value being decoded, not of the query.
std::optional<HttpUtility::QueryCollection> HttpUtility::ParseQueryString(std::string_view query, std::string* error) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    QueryCollection pairs;
    size_t start = 0;
    // With start equal to the size the part is empty and skipped, and start then moves past the
    // end, which ends the loop. Empty parts, as in "a=1&&b=2", are skipped the same way.
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string_view::npos) end = query.size();
        const std::string_view part = query.substr(start, end - start);
        if (!part.empty()) {
            const size_t eq = part.find('=');
            // A part without "=" is a value with an empty name: "flag" gives the pair "" and
            // "flag". Only the first "=" splits, so "a=b=c" gives "a" and "b=c".
            auto name = UrlDecode(eq == std::string_view::npos ? std::string_view() : part.substr(0, eq), error);
            auto value = UrlDecode(eq == std::string_view::npos ? part : part.substr(eq + 1), error);
            if (!name || !value) return std::nullopt;
            bool merged = false;
            // Decoded names are compared, and a repeated one joins the earlier entry:
            // "a=1&b=2&a=3" gives a = "1,3", then b = "2", in order of first appearance.
            for (auto& [n, v] : pairs)
                if (n == *name) {
                    v += "," + *value;
                    merged = true;
                    break;
                }
            if (!merged) pairs.emplace_back(std::move(*name), std::move(*value));
        }
        start = end + 1;
    }
    return pairs;
}

std::optional<ParsedUri> HttpUtility::TryParseAbsoluteUri(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<ParsedUri> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (text.empty()) return fail("empty text");
    if (text.size() > MaxUriLength) return fail("longer than " + std::to_string(MaxUriLength) + " characters");
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and be
    // refused as control characters.
    for (char c : text)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return fail("blank or control character");
    std::string why;
    auto parts = engine::ParseUrl(std::string(text), &why);
    if (!parts) return fail(why);
    // The parser may accept text without a scheme; an absolute address needs one, so it is refused
    // here.
    if (parts->scheme.empty()) return fail("no scheme");
    return ParsedUri{parts->scheme, parts->host, parts->path, parts->query};
}

} // namespace VumoUtils
