/*
 * Checks e-mail syntax with a pattern built once, on first use, and counts text length in UTF-16
 * units.
 */
#include "screens/forms/StoreHelpers.h"

#include "screens/core/internal/Regex.h"

#include "engine/text/Utf8.h"

namespace VumoStore {

bool StoreHelpers::IsValidEmailAddress(std::string_view email) {
    if (email.empty()) return false;
    static const internal::Regex rule(
        R"(\A[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\z)",
        internal::Regex::Options{.ignoreCase = true});
    return rule.Match(email);
}

int StoreHelpers::Utf16Length(std::string_view utf8) {
    int n = 0;
    // Characters above U+FFFF need a surrogate pair, so "a" followed by U+1F600 counts as 3.
    for (char32_t c : engine::DecodeUtf8(utf8)) n += c > 0xFFFF ? 2 : 1;
    return n;
}

} // namespace VumoStore
