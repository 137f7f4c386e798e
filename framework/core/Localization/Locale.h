// Locale: a value naming a locale ("en-US") with its ordered preferred languages, and the one
// process-wide current locale with its change event.
//
// Every constructor normalizes the preferred languages: the given languages in order (or the
// locale's own identifier when none are given), each followed by its parent unless the parent
// is already listed ("en-US" then "en"), then "en", repeats dropped. So the list is never empty
// and always holds "en". Two locales are equal when their parts are equal and they share the
// very same preferred-language list: a freshly provided locale is never equal to an earlier one.
// Leans on LocaleProvider for the first read of the current locale.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Localization/Data.h"
#include "framework/core/Localization/Language.h"

#include "engine/core/Delegate.h"

#include <memory>
#include <string>
#include <vector>

namespace VumoLocalization {

class FRAMEWORK_CORE_API Locale {
public:
    // The empty locale: every part empty, no preferred languages.
    Locale() = default;
    // Throw like Data::Parse and Data::FromParts.
    explicit Locale(const std::string& identifier);
    Locale(const std::string& identifier, const std::vector<Language>& preferredLanguages);
    Locale(const std::string& languageCode, const std::string& scriptCode, const std::string& countryCode);
    Locale(const std::string& languageCode, const std::string& scriptCode, const std::string& countryCode,
           const std::vector<Language>& preferredLanguages);
    // preferredLanguages may be null or empty.
    Locale(const VumoLocalization::Data& data, const std::vector<Language>* preferredLanguages);

    const std::string& Identifier() const { return m_Data.Identifier; }
    const std::string& LanguageCode() const { return m_Data.LanguageCode; }
    const std::string& ScriptCode() const { return m_Data.ScriptCode; }
    const std::string& CountryCode() const { return m_Data.CountryCode; }
    VumoLocalization::LanguageKey LanguageKey() const { return m_Data.LanguageKey; }
    const VumoLocalization::Data& Data() const { return m_Data; }
    // Empty only for the empty locale.
    const std::vector<Language>& PreferredLanguages() const;

    static bool IsValid(const std::string& identifier) { return Data::IsValid(identifier); }
    static bool IsValid(const std::string& languageCode, const std::string& scriptCode,
                        const std::string& countryCode) {
        return Data::IsValid(languageCode, scriptCode, countryCode);
    }
    static std::string GetParentIdentifier(const std::string& identifier) {
        return Data::GetParentIdentifier(identifier);
    }
    static std::vector<Language> NormalizePreferredLanguages(const VumoLocalization::Data& data,
                                                             const std::vector<Language>* preferredLanguages);

    // The current locale: on first read (while it is the empty locale) the one LocaleProvider
    // gives, without an event. Setting a locale that is not equal to the current one raises
    // OnLocaleDidChange with (previous, new).
    static const Locale& Current();
    static void SetCurrent(const Locale& locale);
    static engine::Event<const Locale&, const Locale&> OnLocaleDidChange;
    // Back to the empty locale, without an event (tests, and a fresh start of the service).
    static void ResetCurrentForTesting();

    bool operator==(const Locale& o) const { return m_Data == o.m_Data && m_Preferred == o.m_Preferred; }

private:
    VumoLocalization::Data m_Data;
    std::shared_ptr<const std::vector<Language>> m_Preferred;
};

} // namespace VumoLocalization
