// Language: a value naming one language by identifier ("de", "pt-BR", "zh-Hans"), and the
// list of languages the app supports. Identifier grammar: Data.h.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Localization/Data.h"

#include <string>
#include <vector>

namespace VumoLocalization {

class FRAMEWORK_CORE_API Language {
public:
    Language() = default;
    // Throws like Data::Parse.
    explicit Language(const std::string& identifier);
    Language(const std::string& languageCode, const std::string& scriptCode, const std::string& countryCode);
    explicit Language(const VumoLocalization::Data& data) : m_Data(data) {}

    const std::string& Identifier() const { return m_Data.Identifier; }
    const std::string& LanguageCode() const { return m_Data.LanguageCode; }
    const std::string& ScriptCode() const { return m_Data.ScriptCode; }
    const std::string& CountryCode() const { return m_Data.CountryCode; }
    VumoLocalization::LanguageKey LanguageKey() const { return m_Data.LanguageKey; }
    const VumoLocalization::Data& Data() const { return m_Data; }

    static bool IsValid(const std::string& identifier) { return Data::IsValid(identifier); }
    static bool IsValid(const std::string& languageCode, const std::string& scriptCode,
                        const std::string& countryCode) {
        return Data::IsValid(languageCode, scriptCode, countryCode);
    }
    static std::string GetParentIdentifier(const std::string& identifier) {
        return Data::GetParentIdentifier(identifier);
    }

    // The supported languages, in this order: de, en, fr, ja, ru, zh-Hans, zh-Hant, es, pt-BR.
    static const std::vector<Language>& DefaultLanguages();

    bool operator==(const Language&) const = default;

private:
    VumoLocalization::Data m_Data;
};

} // namespace VumoLocalization
