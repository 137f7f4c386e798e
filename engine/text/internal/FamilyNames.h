// How font family names compare: the registry and the fonts' fallback chains match a family
// by its name without regard to case ("Noto Sans" names the same family as "noto sans").
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine::text_internal {

inline bool SameFamilyName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace engine::text_internal
