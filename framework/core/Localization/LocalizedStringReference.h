// LocalizedStringReference: a string table: one JSON text asset per language (rows of a
// localized reference), parsed on the first lookup that needs a language and kept until Clear.
// A lookup in a locale visits its preferred languages in order; the first language with a
// non-empty string (or plural form) answers. Arabic results are shaped for display (joined
// letter forms in visual order) after formatting; pass them to text components that do no
// reordering of their own. A table file that is missing or cannot be read counts as empty for
// that language (with a log line for one that cannot be read).
// Leans on the resource loader for the text assets and on LocalizedString for plural rules.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Localization/LocalizedResourceReference.h"
#include "framework/core/Localization/LocalizedStringDictionary.h"

#include "engine/core/TextAsset.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace VumoLocalization {

class FRAMEWORK_CORE_API LocalizedStringReference : public LocalizedResourceReference<engine::TextAsset> {
public:
    static constexpr const char* ExternTag = "[extern].";
    using Args = std::vector<std::string>;

    bool HasString(const std::string& key);
    bool HasString(const std::string& key, const Locale& locale);
    bool HasString(const std::string& key, const Language& language);
    // The key's string in exactly that language, or null.
    const LocalizedString* GetLocalizedString(const std::string& key, const Language& language);

    // Forms without a default text use the key; forms without a language or locale use the
    // current locale.
    std::string GetString(const std::string& key) { return GetString(key, key); }
    std::string GetString(const std::string& key, const std::string& value) {
        return ResolveStringValue(key, value, Locale::Current(), nullptr);
    }
    std::string GetString(const std::string& key, const Language& language) {
        return ResolveStringValue(key, key, language, nullptr);
    }
    std::string GetString(const std::string& key, const std::string& value, const Language& language) {
        return ResolveStringValue(key, value, language, nullptr);
    }
    std::string GetString(const std::string& key, const Locale& locale) {
        return ResolveStringValue(key, key, locale, nullptr);
    }
    std::string GetString(const std::string& key, const std::string& value, const Locale& locale) {
        return ResolveStringValue(key, value, locale, nullptr);
    }
    std::string GetStringFormat(const std::string& key, const Args& args) { return GetStringFormat(key, key, args); }
    std::string GetStringFormat(const std::string& key, const std::string& value, const Args& args) {
        return ResolveStringValue(key, value, Locale::Current(), &args);
    }
    std::string GetStringFormat(const std::string& key, const std::string& value, const Language& language,
                                const Args& args) {
        return ResolveStringValue(key, value, language, &args);
    }
    std::string GetStringFormat(const std::string& key, const std::string& value, const Locale& locale,
                                const Args& args) {
        return ResolveStringValue(key, value, locale, &args);
    }
    std::string GetPluralString(const std::string& key, int count) { return GetPluralString(key, key, count); }
    std::string GetPluralString(const std::string& key, const std::string& value, int count) {
        return ResolvePluralString(key, value, count, Locale::Current(), nullptr);
    }
    std::string GetPluralString(const std::string& key, const std::string& value, int count, const Language& language) {
        return ResolvePluralString(key, value, count, language, nullptr);
    }
    std::string GetPluralString(const std::string& key, const std::string& value, int count, const Locale& locale) {
        return ResolvePluralString(key, value, count, locale, nullptr);
    }
    std::string GetPluralStringFormat(const std::string& key, int count, const Args& args) {
        return GetPluralStringFormat(key, key, count, args);
    }
    std::string GetPluralStringFormat(const std::string& key, const std::string& value, int count, const Args& args) {
        return ResolvePluralString(key, value, count, Locale::Current(), &args);
    }
    std::string GetPluralStringFormat(const std::string& key, const std::string& value, int count,
                                      const Language& language, const Args& args) {
        return ResolvePluralString(key, value, count, language, &args);
    }
    std::string GetPluralStringFormat(const std::string& key, const std::string& value, int count, const Locale& locale,
                                      const Args& args) {
        return ResolvePluralString(key, value, count, locale, &args);
    }

    // args may be null (no formatting).
    std::string ResolveStringValue(const std::string& key, const std::string& value, const Locale& locale,
                                   const Args* args);
    std::string ResolveStringValue(const std::string& key, const std::string& value, const Language& language,
                                   const Args* args);
    std::string ResolvePluralString(const std::string& key, const std::string& value, int count, const Locale& locale,
                                    const Args* args);
    std::string ResolvePluralString(const std::string& key, const std::string& value, int count,
                                    const Language& language, const Args* args);

    LocalizedStringDictionary LoadLocalizedStringDictionary(const Language& language);
    void Clear() { m_LanguageDictionary.clear(); }

    static bool IsKeyExtern(const std::string& key);
    static std::string FormatStringValue(const std::string& text, const Args* args);
    // Arabic is shaped for display; other languages come back unchanged.
    static std::string ProcessStringValue(const std::string& text, const Language& language);

private:
    std::optional<std::string> StringIn(const std::string& key, const Language& language, const Args* args);
    std::optional<std::string> PluralIn(const std::string& key, int count, const Language& language, const Args* args);

    std::map<std::string, LocalizedStringDictionary> m_LanguageDictionary;
};

} // namespace VumoLocalization
