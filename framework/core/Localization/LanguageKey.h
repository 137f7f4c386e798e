// LanguageKey: the app's languages as one number, read where a choice depends on the language
// family rather than the exact identifier (the screens' font sizes).
#pragma once

#include <cstdint>

namespace VumoLocalization {

enum class LanguageKey : int32_t {
    English = 0,
    German = 1,
    French = 2,
    Japanese = 3,
    Russian = 4,
    ChineseSimplified = 5,
    ChineseTraditional = 6,
    Spanish = 7,
    BrazilianPortuguese = 8,
};

} // namespace VumoLocalization
