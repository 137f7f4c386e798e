// Language: constructors and the supported-language list.
#include "framework/core/Localization/Language.h"

namespace VumoLocalization {

// Keeps the identifier exactly as given, whereas the constructor from parts composes it with
// hyphens.
Language::Language(const std::string& identifier) : m_Data(Data::Parse(identifier)) {}

Language::Language(const std::string& languageCode, const std::string& scriptCode, const std::string& countryCode)
    : m_Data(Data::FromParts(languageCode, scriptCode, countryCode)) {}

// Built on the first call through Parse(), so a malformed entry would throw there. "pt-BR" needs
// its country, as "pt" alone would get the English key.
const std::vector<Language>& Language::DefaultLanguages() {
    static const std::vector<Language> languages = {
        Language("de"),      Language("en"),      Language("fr"), Language("ja"),    Language("ru"),
        Language("zh-Hans"), Language("zh-Hant"), Language("es"), Language("pt-BR"),
    };
    return languages;
}

} // namespace VumoLocalization
