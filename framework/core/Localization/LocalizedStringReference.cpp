// LocalizedStringReference: per-language table loading, lookups and display processing.
#include "framework/core/Localization/LocalizedStringReference.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Utils/Text/CompositeFormat.h"

#include "engine/core/Debug.h"
#include "engine/io/AsciiText.h"
#include "engine/text/BidiReorderer.h"

#include <algorithm>
#include <cctype>

namespace VumoLocalization {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterLocalizedStringReference() { engine::TypeRegistry::Register<LocalizedStringReference>(); }

// Only the key's prefix is lowered before the comparison, so ExternTag itself has to be lower case
// to match. A key made of the tag alone also counts as extern.
bool LocalizedStringReference::IsKeyExtern(const std::string& key) {
    const std::string tag = ExternTag;
    return key.size() >= tag.size() && engine::AsciiLower(key.substr(0, tag.size())) == tag;
}

// A null args pointer returns the text untouched, with its placeholders in place. A non-null one
// goes through the formatter even when it holds no arguments.
std::string LocalizedStringReference::FormatStringValue(const std::string& text, const Args* args) {
    return args ? VumoUtils::CompositeFormat::Format(text, *args) : text;
}

// Compares the language code rather than the full identifier, so regional variants of Arabic are
// reordered too.
std::string LocalizedStringReference::ProcessStringValue(const std::string& text, const Language& language) {
    if (language.LanguageCode() == "ar") return engine::BidiReorderer::LogicalToVisual(text);
    return text;
}

// Loads the table of exactly this language and does not fall back to another one; trying further
// languages is left to the locale lookups. A language without a valid row gives an empty table
// silently, while a failed load or parse logs a warning and gives an empty table too. Callers
// therefore see missing strings rather than an exception from parsing.
LocalizedStringDictionary LocalizedStringReference::LoadLocalizedStringDictionary(const Language& language) {
    auto reference = GetResourceReference(language.Identifier());
    if (!reference) return {};
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::TextAsset>(reference);
    auto asset = request ? request->assetAs<engine::TextAsset>() : nullptr;
    if (!asset) {
        engine::Debug::LogWarning("[LocalizedStringReference] Could not load the " + language.Identifier() +
                                  " table of " + name() + ": " +
                                  (request ? request->error() : std::string("no request")));
        return {};
    }
    try {
        return LocalizedStringDictionary::Parse(asset->text());
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("[LocalizedStringReference] Could not read the " + language.Identifier() +
                                  " table of " + name() + ": " + e.what() + ". Using an empty table.");
        return {};
    }
}

// Looks the key up without its extern tag, so the tag followed by "menu" finds "menu". The
// returned pointer refers to the kept table and lasts only as long as that table does.
const LocalizedString* LocalizedStringReference::GetLocalizedString(const std::string& key, const Language& language) {
    std::string lookup = key;
    if (IsKeyExtern(key)) {
        const size_t tag = std::string(ExternTag).size();
        // A key with nothing after the tag is reported and then looked up unchanged.
        if (key.size() > tag) lookup = key.substr(tag);
        else engine::Debug::LogWarning("[LocalizedStringReference] Improperly formatted key (" + key + ")");
    }
    auto it = m_LanguageDictionary.find(language.Identifier());
    // A table is loaded on the first lookup in its language. An empty table left by a failure is
    // kept as well, so later lookups neither load again nor repeat the load warning.
    if (it == m_LanguageDictionary.end())
        it = m_LanguageDictionary.emplace(language.Identifier(), LoadLocalizedStringDictionary(language)).first;
    return it->second.Find(lookup);
}

bool LocalizedStringReference::HasString(const std::string& key) { return HasString(key, Locale::Current()); }

bool LocalizedStringReference::HasString(const std::string& key, const Locale& locale) {
    const auto& languages = locale.PreferredLanguages();
    // Stops at the first language that has the string, so the tables of later languages are not
    // loaded for this check.
    return std::any_of(languages.begin(), languages.end(), [&](const Language& l) { return HasString(key, l); });
}

// Tests the first value only. A key whose first value is empty counts as absent here even if it
// has other plural forms.
bool LocalizedStringReference::HasString(const std::string& key, const Language& language) {
    const LocalizedString* s = GetLocalizedString(key, language);
    return s && s->GetString().has_value();
}

std::optional<std::string> LocalizedStringReference::StringIn(const std::string& key, const Language& language,
                                                              const Args* args) {
    const LocalizedString* s = GetLocalizedString(key, language);
    if (!s) return std::nullopt;
    auto text = s->GetString();
    if (!text) return std::nullopt;
    // Formatting comes first so that inserted arguments are reordered together with the text
    // around them. Reordering first would leave the arguments in logical order inside visual text.
    return ProcessStringValue(FormatStringValue(*text, args), language);
}

// Picks the form with the rule of the language being tried, since each table orders its forms by
// its own language. Count 0 takes index 1 in an "en" table but index 0 in a "fr" one.
std::optional<std::string> LocalizedStringReference::PluralIn(const std::string& key, int count,
                                                              const Language& language, const Args* args) {
    const LocalizedString* s = GetLocalizedString(key, language);
    if (!s) return std::nullopt;
    auto text = s->GetPluralString(count, LocalizedString::GetPluralizationRule(language));
    if (!text) return std::nullopt;
    return ProcessStringValue(FormatStringValue(*text, args), language);
}

// Tries the languages in order of preference and returns the first non-empty string, formatted and
// processed for the language it was found in. Tables further down the list are loaded only when
// the earlier ones lack the key.
std::string LocalizedStringReference::ResolveStringValue(const std::string& key, const std::string& value,
                                                         const Locale& locale, const Args* args) {
    for (const Language& language : locale.PreferredLanguages())
        if (auto text = StringIn(key, language, args)) return *text;
    engine::Debug::LogWarning("Could not get string for key: " + key);
    // The caller's value stands in for the missing string. It gets the same arguments but no
    // display processing, as it belongs to no particular language.
    return FormatStringValue(value, args);
}

// Asks this one language only: a miss goes straight to the caller's value without trying the
// preferred languages of a locale.
std::string LocalizedStringReference::ResolveStringValue(const std::string& key, const std::string& value,
                                                         const Language& language, const Args* args) {
    if (auto text = StringIn(key, language, args)) return *text;
    engine::Debug::LogWarning("Could not get string for key: " + key);
    return FormatStringValue(value, args);
}

// A language is passed over when it lacks the key, when its rule selects no form, or when the
// selected form is empty or absent. With "ru" before "en" and count 22, the Russian rule asks for
// index 1; if that table has a single form, the English table is tried with its own rule, which
// also gives index 1.
std::string LocalizedStringReference::ResolvePluralString(const std::string& key, const std::string& value, int count,
                                                          const Locale& locale, const Args* args) {
    for (const Language& language : locale.PreferredLanguages())
        if (auto text = PluralIn(key, count, language, args)) return *text;
    engine::Debug::LogWarning("Could not get plural string for key: " + key);
    return FormatStringValue(value, args);
}

// The single-language form of the plural lookup. Count does not affect the fallback: the same
// value is formatted whether the count is 1 or 5.
std::string LocalizedStringReference::ResolvePluralString(const std::string& key, const std::string& value, int count,
                                                          const Language& language, const Args* args) {
    if (auto text = PluralIn(key, count, language, args)) return *text;
    engine::Debug::LogWarning("Could not get plural string for key: " + key);
    return FormatStringValue(value, args);
}

} // namespace VumoLocalization
