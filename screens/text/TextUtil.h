// TextUtil: the screen-text markup. Passages between "<b>" and "</b>" can take a highlight
// colour (the bold tags stay), bold tags are dropped for the languages whose bold the app does
// not show (the first preferred language matching "^ja|zh|ru$"), "<appname>" and
// "<appnameshort>" become this product line's family-app names, and colour codes can be
// recoloured. Colours are written as eight upper-case hex digits RRGGBBAA (each channel times
// 255, rounded half to even). The passes run on PCRE2 (lookbehind, no catastrophic scans).
#pragma once

#include "screens/Export.h"

#include "engine/core/Math.h"

#include <string>

namespace VumoStore {

class SCREENS_API TextUtil {
public:
    static std::string ReplaceBoldInString(const std::string& text, const engine::Color& color,
                                           bool disableForUnsupportedLanguages);
    static std::string RemoveBoldInString(const std::string& text, bool onlyDisableForUnsupportedLanguages);
    static std::string InsertProductLineAppNameInString(const std::string& text);
    static std::string ReplaceColorInString(const std::string& text, const engine::Color& newColor);
    // False when the first preferred language matches "^ja|zh|ru|ar$"; true without languages.
    static bool IsBoldSupportedForCurrentLanguage();

    static std::string ColorToHex(const engine::Color& color);
};

} // namespace VumoStore
