// RuntimeAssetPathUtil: the file-name sanitiser, step by step over code points.
#include "framework/core/Utils/Text/RuntimeAssetPathUtil.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <vector>

namespace VumoUtils {

namespace {

using Text = std::vector<UChar32>;

Text Decode(std::string_view s) {
    Text out;
    int32_t i = 0;
    const int32_t n = static_cast<int32_t>(s.size());
    while (i < n) {
        UChar32 c;
        U8_NEXT(reinterpret_cast<const uint8_t*>(s.data()), i, n, c);
        // U8_NEXT gives a negative value for an ill-formed sequence. The replacement character
        // keeps decoding going and is later dropped by the ASCII filter.
        out.push_back(c < 0 ? 0xFFFD : c);
    }
    return out;
}

template <class Pred>
void TrimIf(Text& t, Pred pred) {
    size_t b = 0, e = t.size();
    while (b < e && pred(t[b])) ++b;
    while (e > b && pred(t[e - 1])) --e;
    // b and e bound the part to keep; when everything matches they meet and the text becomes
    // empty.
    t = Text(t.begin() + static_cast<long>(b), t.begin() + static_cast<long>(e));
}

bool IsUnderscore(UChar32 c) { return c == '_'; }

} // namespace

// The order of steps matters. In "Hi !" the space becomes an underscore, and only once the "!" is
// gone is that underscore last and trimmed, giving "Hi".
std::string RuntimeAssetPathUtil::GetValidNameFromText(std::string_view text, int maxLength) {
    Text t = Decode(text);
    TrimIf(t, [](UChar32 c) { return u_isUWhiteSpace(c) != 0; });
    for (UChar32& c : t) {
        if (c == ' ') c = '_';
        else if (c == 0x2019) c = '\'';
    }
    std::erase_if(t, [](UChar32 c) { return c == ',' || c == '?' || c == '.' || c == '!'; });
    TrimIf(t, IsUnderscore);
    Text collapsed;
    // Runs after the punctuation is gone: "a , b" has become "a__b" by now and ends as "a_b".
    for (UChar32 c : t)
        if (!(c == '_' && !collapsed.empty() && collapsed.back() == '_')) collapsed.push_back(c);
    // What the device's file system refuses in a name, then everything outside printable ASCII.
    std::erase_if(collapsed, [](UChar32 c) { return c == 0 || c == '/'; });
    std::erase_if(collapsed, [](UChar32 c) { return c < 0x20 || c > 0x7E; });
    // A negative maxLength means no limit.
    if (maxLength >= 0 && collapsed.size() > static_cast<size_t>(maxLength)) {
        collapsed.resize(static_cast<size_t>(maxLength));
        // The cut may fall right after an underscore, so the end is trimmed again and the result
        // can be shorter than maxLength.
        TrimIf(collapsed, IsUnderscore);
    }
    // Only values from 0x20 to 0x7E are left, so each fits in one char.
    return std::string(collapsed.begin(), collapsed.end());
}

} // namespace VumoUtils
