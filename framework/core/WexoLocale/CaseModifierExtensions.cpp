// CaseModifierExtensions: ICU upper and lower case.
#include "framework/core/WexoLocale/CaseModifierExtensions.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace Wexo::Locale {

// Converts the UTF-8 text to ICU's UTF-16 string, maps its case in place by the default locale and
// converts it back.
std::string CaseModifierExtensions::Apply(LocalizeUIText::CaseModifier modifier, const std::string& text) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    switch (modifier) {
    // Returns the input bytes themselves, so ill-formed UTF-8 stays as it is instead of becoming
    // replacement characters on the way through ICU.
    case LocalizeUIText::CaseModifier::Normal: return text;
    case LocalizeUIText::CaseModifier::ToUpper: u.toUpper(icu::Locale::getDefault()); break;
    case LocalizeUIText::CaseModifier::ToLower: u.toLower(icu::Locale::getDefault()); break;
    default: throw std::out_of_range("modifier");
    }
    std::string out;
    u.toUTF8String(out);
    return out;
}

} // namespace Wexo::Locale
