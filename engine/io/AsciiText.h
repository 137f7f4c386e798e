// The two text chores every reader of names, headers and small files shares: ASCII lower case
// (bytes outside A-Z pass unchanged, so UTF-8 stays intact) and trimming ASCII white space
// (space, tab, line feed, carriage return, vertical tab, form feed) from both ends.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline std::string AsciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

inline std::string_view TrimSpace(std::string_view s) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t b = s.find_first_not_of(kSpace);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(kSpace) - b + 1);
}

} // namespace engine
