// LocalizationUtil: the app's string lookup by key. Tables are searched by ascending priority
// (Default 0 before Project 100) and, within one, in the order they were added; the first table
// that has the key in the lookup's language (or one of the locale's preferred languages) answers.
// Nothing answering gives the caller's default text (formatted for the Format forms) and a
// warning, never an error. Forms without a language or locale use Locale::Current().
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Localization/LocalizedStringReference.h"

#include <string>
#include <vector>

namespace VumoLocalization {

class FRAMEWORK_CORE_API LocalizationUtil {
public:
    enum class LocalizedStringReferencePriority : int { Default = 0, Project = 100 };
    using Args = LocalizedStringReference::Args;

    // Runs once when the code loads: adds the settings' tables with priority 0.
    static void Initialize();
    // A table already added (at any priority) is refused with a warning.
    static void AddLocalizedStringReference(const engine::Ref<LocalizedStringReference>& table, int priority);
    static void AddLocalizedStringReference(const engine::Ref<LocalizedStringReference>& table,
                                            LocalizedStringReferencePriority priority) {
        AddLocalizedStringReference(table, static_cast<int>(priority));
    }

    static std::string GetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& value, const Language& language);
    static std::string GetString(const std::string& key, const std::string& value, const Locale& locale);
    static std::string GetStringFormat(const std::string& key, const std::string& value, const Args& args);
    static std::string GetStringFormat(const std::string& key, const std::string& value, const Language& language,
                                       const Args& args);
    static std::string GetStringFormat(const std::string& key, const std::string& value, const Locale& locale,
                                       const Args& args);
    static std::string GetPluralString(const std::string& key, const std::string& value, int count);
    static std::string GetPluralString(const std::string& key, const std::string& value, int count,
                                       const Language& language);
    static std::string GetPluralString(const std::string& key, const std::string& value, int count,
                                       const Locale& locale);
    static std::string GetPluralStringFormat(const std::string& key, const std::string& value, int count,
                                             const Args& args);
    static std::string GetPluralStringFormat(const std::string& key, const std::string& value, int count,
                                             const Language& language, const Args& args);
    static std::string GetPluralStringFormat(const std::string& key, const std::string& value, int count,
                                             const Locale& locale, const Args& args);

    // Forgets every table (tests).
    static void ResetForTesting();
};

} // namespace VumoLocalization
