// LocalizationUtil: the table registry and the lookup over it.
#include "framework/core/Localization/LocalizationUtil.h"

#include "framework/core/Localization/LocalizationSettings.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

#include <map>
#include <memory>
#include <variant>

namespace VumoLocalization {

namespace {

using ReferencesByTable = std::map<int, std::vector<engine::Ref<LocalizedStringReference>>>;
// Tables grouped by priority; the map's ascending keys give the search order. Null until the first
// table is added, which Lookup() reports with a warning of its own.
std::unique_ptr<ReferencesByTable> s_Registry;

// Which language a lookup is for: the current locale, a language or a locale.
using Target = std::variant<std::monostate, const Language*, const Locale*>;

std::string Fallback(const std::string& value, const LocalizationUtil::Args* args) {
    return LocalizedStringReference::FormatStringValue(value, args);
}

// Shared by all the public forms. The target points at the caller's argument, which outlives the
// call; count matters only when plural is true, and args is null for the forms without formatting.
std::string Lookup(const std::string& key, const std::string& value, const Target& target, bool plural, int count,
                   const LocalizationUtil::Args* args) {
    if (!s_Registry) {
        engine::Debug::LogWarning("[LocalizationUtil] Could not get string for key: " + key +
                                  ". No LocalizedStringReference loaded.");
        return Fallback(value, args);
    }
    // Locale::Current() is read only when no language or locale was given, since it may ask the
    // provider. The conditional yields a copy, so the whole search uses one locale even if the
    // current one changes meanwhile.
    const Locale& current = std::holds_alternative<std::monostate>(target) ? Locale::Current() : Locale();
    for (auto& [priority, tables] : *s_Registry) {
        // Walks a copy of the list, so a table added to this priority during the lookup does not
        // disturb the loop; it is seen by the next lookup.
        for (const auto& table : std::vector<engine::Ref<LocalizedStringReference>>(tables)) {
            // Neither the settings nor AddLocalizedStringReference() filters out null tables, so
            // they are skipped here.
            if (!table) continue;
            if (const Language* const* language = std::get_if<const Language*>(&target)) {
                if (!table->HasString(key, **language)) continue;
                return plural ? table->ResolvePluralString(key, value, count, **language, args)
                              : table->ResolveStringValue(key, value, **language, args);
            }
            const Locale& locale =
                std::holds_alternative<const Locale*>(target) ? *std::get<const Locale*>(target) : current;
            // The first table with the key decides, and later ones are not consulted. If
            // priorities 0 and 100 both hold it, the one at 0 answers.
            if (!table->HasString(key, locale)) continue;
            return plural ? table->ResolvePluralString(key, value, count, locale, args)
                          : table->ResolveStringValue(key, value, locale, args);
        }
    }
    // The default text is returned without regard to count, so a plural lookup that finds nothing
    // gives the same text for 1 and for 5.
    engine::Debug::LogWarning("[LocalizationUtil] Could not get string for key: " + key);
    return Fallback(value, args);
}

} // namespace

// Asking for the list loads the tables the settings name by GUID, so that cost falls here. A
// second run adds nothing and logs a warning for each table already present.
void LocalizationUtil::Initialize() {
    for (const auto& table : LocalizationSettings::Instance()->LocalizedStringReferences())
        AddLocalizedStringReference(table, static_cast<int>(LocalizedStringReferencePriority::Default));
}

void LocalizationUtil::AddLocalizedStringReference(const engine::Ref<LocalizedStringReference>& table, int priority) {
    if (!s_Registry) s_Registry = std::make_unique<ReferencesByTable>();
    // Looks through every priority, not just the requested one, so a table cannot be moved by
    // adding it again: one held at 0 stays at 0 when offered at 100.
    for (auto& [p, tables] : *s_Registry) {
        for (const auto& t : tables) {
            if (t == table) {
                engine::Debug::LogWarning("[LocalizationUtil] " + (table ? table->name() : std::string()) +
                                          " has already been loaded.");
                return;
            }
        }
    }
    (*s_Registry)[priority].push_back(table);
}

// Leaves no registry at all, so lookups return the default text until tables are added again, for
// instance by Initialize().
void LocalizationUtil::ResetForTesting() { s_Registry.reset(); }

// The empty target stands for the current locale, read at the time of the call, so a string
// fetched earlier does not follow a later locale change.
std::string LocalizationUtil::GetString(const std::string& key, const std::string& value) {
    return Lookup(key, value, std::monostate{}, false, 0, nullptr);
}
std::string LocalizationUtil::GetString(const std::string& key, const std::string& value, const Language& language) {
    return Lookup(key, value, &language, false, 0, nullptr);
}
std::string LocalizationUtil::GetString(const std::string& key, const std::string& value, const Locale& locale) {
    return Lookup(key, value, &locale, false, 0, nullptr);
}
// Passes the address of args even when it is empty, which keeps this form distinct from
// GetString(), where the pointer is null.
std::string LocalizationUtil::GetStringFormat(const std::string& key, const std::string& value, const Args& args) {
    return Lookup(key, value, std::monostate{}, false, 0, &args);
}
std::string LocalizationUtil::GetStringFormat(const std::string& key, const std::string& value,
                                              const Language& language, const Args& args) {
    return Lookup(key, value, &language, false, 0, &args);
}
std::string LocalizationUtil::GetStringFormat(const std::string& key, const std::string& value, const Locale& locale,
                                              const Args& args) {
    return Lookup(key, value, &locale, false, 0, &args);
}
// value is the default text, and count goes to the table that has the key, which picks the plural
// form.
std::string LocalizationUtil::GetPluralString(const std::string& key, const std::string& value, int count) {
    return Lookup(key, value, std::monostate{}, true, count, nullptr);
}
std::string LocalizationUtil::GetPluralString(const std::string& key, const std::string& value, int count,
                                              const Language& language) {
    return Lookup(key, value, &language, true, count, nullptr);
}
std::string LocalizationUtil::GetPluralString(const std::string& key, const std::string& value, int count,
                                              const Locale& locale) {
    return Lookup(key, value, &locale, true, count, nullptr);
}
std::string LocalizationUtil::GetPluralStringFormat(const std::string& key, const std::string& value, int count,
                                                    const Args& args) {
    return Lookup(key, value, std::monostate{}, true, count, &args);
}
std::string LocalizationUtil::GetPluralStringFormat(const std::string& key, const std::string& value, int count,
                                                    const Language& language, const Args& args) {
    return Lookup(key, value, &language, true, count, &args);
}
std::string LocalizationUtil::GetPluralStringFormat(const std::string& key, const std::string& value, int count,
                                                    const Locale& locale, const Args& args) {
    return Lookup(key, value, &locale, true, count, &args);
}

} // namespace VumoLocalization

namespace {
// The bool exists so that the registration runs during static initialization. The settings cache
// has its own reset in the same stage.
const bool kLocalizationUtilReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: localization registry",
                                   [] { VumoLocalization::LocalizationUtil::ResetForTesting(); });
} // namespace
