// Line break opportunities from ICU's line breaking rules (see Shaper.h). Text with kana is
// Japanese: it breaks between phrases (ICU's "lw=phrase" option, from its dictionary), so a line
// never ends inside a word such as "こんにちは"; other text takes the root rules, which allow a
// break between any two ideographs, as Chinese is set.
#include "engine/text/internal/Shaper.h"

#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include <algorithm>

namespace engine::text_internal {

namespace {

struct Breaker {
    UBreakIterator* it = nullptr;
    // A fixed locale: the machine's locale must not change where lines break.
    explicit Breaker(const char* locale) {
        UErrorCode status = U_ZERO_ERROR;
        it = ubrk_open(UBRK_LINE, locale, nullptr, 0, &status);
        if (U_FAILURE(status)) it = nullptr;
    }
    ~Breaker() {
        if (it) ubrk_close(it);
    }
};

bool IsKana(char32_t cp) {
    return (cp >= 0x3041 && cp <= 0x30FF && cp != 0x30FB) || (cp >= 0x31F0 && cp <= 0x31FF) ||
           (cp >= 0xFF66 && cp <= 0xFF9F);
}

UBreakIterator* BreakerFor(const std::u32string& text) {
    // Each is opened when first needed: the phrase rules bring their own data.
    if (std::any_of(text.begin(), text.end(), IsKana)) {
        thread_local Breaker japanese("ja@lw=phrase");
        if (japanese.it) return japanese.it;
    }
    thread_local Breaker root("en");
    return root.it;
}

} // namespace

std::vector<uint8_t> BreakOpportunities(const std::u32string& text) {
    const int n = static_cast<int>(text.size());
    std::vector<uint8_t> flags(n, 0);
    if (n == 0) return flags;
    std::vector<UChar> utf16;
    std::vector<int> toChar; // utf-16 index -> character index
    utf16.reserve(n + 8);
    toChar.reserve(n + 8);
    for (int i = 0; i < n; ++i) {
        UChar32 cp = static_cast<UChar32>(text[i]);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        if (cp >= 0x10000) {
            utf16.push_back(U16_LEAD(cp));
            utf16.push_back(U16_TRAIL(cp));
            toChar.push_back(i);
            toChar.push_back(i);
        } else {
            utf16.push_back(static_cast<UChar>(cp));
            toChar.push_back(i);
        }
    }
    UBreakIterator* breaker = BreakerFor(text);
    if (!breaker) {
        // Without ICU data, break after spaces only.
        for (int i = 1; i < n; ++i) flags[i] = IsWhitespace(text[i - 1]) && !IsWhitespace(text[i]);
        return flags;
    }
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(breaker, utf16.data(), static_cast<int32_t>(utf16.size()), &status);
    if (U_FAILURE(status)) return flags;
    for (int32_t b = ubrk_first(breaker); b != UBRK_DONE; b = ubrk_next(breaker)) {
        if (b > 0 && b < static_cast<int32_t>(utf16.size())) flags[toChar[b]] = 1;
    }
    return flags;
}

} // namespace engine::text_internal
