// LocaleProvider: derives the locale from two records: the one the device's localization
// plug-in answers (its locale and ordered preferred languages) and the one the app keeps in its
// preferences under "VumoLocalization.LocaleProvider" (the language a grown-up chose in the
// parents area). The stored record comes first, so a chosen language leads the preferred list.
// Neither record can break it: invalid identifiers are skipped, a missing locale becomes
// "en-US", an empty preferred list "en", and a record that cannot be read counts as empty (with
// a log line). Leans on the platform's Localization plug-in and the engine's preferences.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Localization/Language.h"
#include "framework/core/Localization/Locale.h"

#include <string>
#include <vector>

namespace VumoLocalization {

class FRAMEWORK_CORE_API LocaleProvider {
public:
    // The locale record, as stored and as the plug-in answers it.
    struct Json {
        std::string localeIdentifier;
        std::vector<std::string> preferredLanguageIdentifiers;
        bool operator==(const Json&) const = default;
    };

    static constexpr const char* PlayerPrefsKey = "VumoLocalization.LocaleProvider";
    static constexpr const char* EditorPrefsKey = "VumoLocalization.LocaleProvider";

    // Runs once before the first scene: opens the localization plug-in.
    static void Init();
    // A new locale from the stored record, then the plug-in's; both are read on every call.
    static Locale GetLocale();
    // The plug-in's record; the empty record (and a log line) when it fails or answers nonsense.
    static Json ReadFromNativePrefs();
    // The stored record; the empty record when none is stored (with a log line when it is broken).
    static Json ReadFromPlayerPrefs();
    // Stores the record (indented JSON), replacing the previous one.
    static void WriteToPlayerPrefs(const Json& record);
    static void ClearPlayerPrefs();
    // The authoring tool's copy: empty in the app.
    static Json ReadFromEditorPrefs() { return {}; }
    static void WriteToEditorPrefs(const Json&) {}
    static void ClearEditorPrefs() {}

    // The first valid locale identifier of the records in order, else "en-US".
    static std::string GetLocaleIdentifier(const std::vector<Json>& records);
    // The records' preferred identifiers in order, repeats and invalid ones dropped; "en" when
    // none remain.
    static std::vector<Language> GetPreferredLanguages(const std::vector<Json>& records);

    // Reads a record; false (and an empty record) for text that is not one.
    static bool TryParseRecord(const std::string& text, Json& record);
    static std::string ToText(const Json& record);

    // Forgets that Init ran (tests).
    static void ResetForTesting();
};

} // namespace VumoLocalization
