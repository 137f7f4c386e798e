// JsonConvertStringExtensions: name conversions over code points with ICU's simple case mapping.
#include "framework/core/Utils/Json/JsonConvertStringExtensions.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <stdexcept>

namespace VumoUtils {

namespace {

// Names are decoded from UTF-8 into code points, changed in case and encoded again. Going to
// underscores works character by character, while the way back splits at underscores and
// capitalises each piece through SingleWordToPascalCase.
void Append(std::string& out, UChar32 c) {
    char buf[4];
    int32_t n = 0;
    UBool error = false;
    // Four bytes hold any code point in UTF-8. A value that cannot be encoded sets error and adds
    // nothing.
    U8_APPEND(reinterpret_cast<uint8_t*>(buf), n, 4, c, error);
    if (!error) out.append(buf, static_cast<size_t>(n));
}

template <class Fn>
void ForEachCodePoint(std::string_view s, Fn fn) {
    int32_t i = 0;
    const int32_t n = static_cast<int32_t>(s.size());
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    while (i < n) {
        const int32_t start = i;
        UChar32 c;
        U8_NEXT(p, i, n, c);
        // U8_NEXT moves i past the character and yields a negative value for malformed bytes,
        // which become U+FFFD. The start offset lets the callback recognise the first character.
        fn(c < 0 ? 0xFFFD : c, start);
    }
}

} // namespace

std::string JsonConvertStringExtensions::PascalToUnderscoreCase(std::string_view words) {
    std::string out;
    ForEachCodePoint(words, [&](UChar32 c, int32_t at) {
        // In CreatedAt the C at offset 0 gets no underscore, while the A at offset 7 does.
        if (at > 0 && u_isupper(c)) out += '_';
        Append(out, u_tolower(c));
    });
    return out;
}

std::string JsonConvertStringExtensions::UnderscoreWordsToPascalCase(std::string_view text) {
    std::string out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('_', start);
        if (end == std::string_view::npos) end = text.size();
        // The test skips empty pieces, which SingleWordToPascalCase would reject by throwing.
        if (end > start) out += SingleWordToPascalCase(text.substr(start, end - start));
        // After the last piece end equals the text's size, so start passes it and the loop stops.
        start = end + 1;
    }
    return out;
}

std::string JsonConvertStringExtensions::SingleWordToPascalCase(std::string_view word) {
    if (word.empty()) throw std::invalid_argument("word must not be empty");
    int32_t i = 0;
    UChar32 first;
    U8_NEXT(reinterpret_cast<const uint8_t*>(word.data()), i, static_cast<int32_t>(word.size()), first);
    std::string out;
    Append(out, u_toupper(first < 0 ? 0xFFFD : first));
    out.append(word.substr(static_cast<size_t>(i)));
    return out;
}

} // namespace VumoUtils
