// LocaleProvider: the two locale records and the locale made from them.
#include "framework/core/Localization/LocaleProvider.h"

#include "platform/Localization.h"

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace VumoLocalization {

namespace {
// Reads two JSON records, one from the app's preferences and one from the device plug-in, and
// merges them into a new Locale. Both go through TryParseRecord, and a failed read turns into an
// empty record, so GetLocale() can go on with the other one. This flag, set by Init(), must be
// true before the plug-in is asked; the stored record is read regardless of it.
bool s_Initialized = false;
} // namespace

void LocaleProvider::Init() { s_Initialized = true; }

void LocaleProvider::ResetForTesting() { s_Initialized = false; }

// A missing or null field is accepted and stays empty, so "{}" is a readable record. A field of
// the wrong type rejects the whole text.
bool LocaleProvider::TryParseRecord(const std::string& text, Json& record) {
    record = {};
    // The last argument turns parse exceptions off; broken text gives a discarded value instead.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    bool ok = true;
    if (auto it = j.find("localeIdentifier"); it != j.end()) {
        if (it->is_string()) record.localeIdentifier = it->get<std::string>();
        else if (!it->is_null()) ok = false;
    }
    if (auto it = j.find("preferredLanguageIdentifiers"); it != j.end()) {
        if (it->is_array()) {
            for (const auto& v : *it) {
                if (v.is_string()) record.preferredLanguageIdentifiers.push_back(v.get<std::string>());
                else ok = false;
            }
        } else if (!it->is_null()) {
            ok = false;
        }
    }
    // Drops what was already read, so no half-filled record gets out: with ["de", 5] as the
    // languages, "de" is lost too.
    if (!ok) record = {};
    return ok;
}

std::string LocaleProvider::ToText(const Json& record) {
    nlohmann::ordered_json j;
    j["localeIdentifier"] = record.localeIdentifier;
    j["preferredLanguageIdentifiers"] = record.preferredLanguageIdentifiers;
    return j.dump(4);
}

LocaleProvider::Json LocaleProvider::ReadFromNativePrefs() {
    if (!s_Initialized) {
        engine::Debug::LogWarning("[LocaleProvider] The localization plug-in is not open yet. Using the empty record.");
        return {};
    }
    std::string text;
    try {
        text = platform::VumoLocalization::Localization::_VumoLocalization_currentLocaleJson();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[LocaleProvider] Failed to read the device locale. Reason: ") + e.what());
        return {};
    }
    Json record;
    if (!TryParseRecord(text, record))
        engine::Debug::LogWarning(
            "[LocaleProvider] The device locale record could not be read. Using the empty record.");
    return record;
}

LocaleProvider::Json LocaleProvider::ReadFromPlayerPrefs() {
    // Returns before parsing, so having no stored choice does not log a warning.
    if (!engine::PlayerPrefs::HasKey(PlayerPrefsKey)) return {};
    Json record;
    if (!TryParseRecord(engine::PlayerPrefs::GetString(PlayerPrefsKey), record))
        engine::Debug::LogWarning(
            "[LocaleProvider] The stored locale record could not be read. Using the empty record.");
    return record;
}

// Changes the stored record only. Locale::Current() keeps its value until SetCurrent() is called
// or the locale is reset.
void LocaleProvider::WriteToPlayerPrefs(const Json& record) {
    engine::PlayerPrefs::SetString(PlayerPrefsKey, ToText(record));
    engine::PlayerPrefs::Save();
}

void LocaleProvider::ClearPlayerPrefs() {
    engine::PlayerPrefs::DeleteKey(PlayerPrefsKey);
    engine::PlayerPrefs::Save();
}

// Chosen independently of the preferred languages: the identifier may come from the device record
// while the stored record leads the language list.
std::string LocaleProvider::GetLocaleIdentifier(const std::vector<Json>& records) {
    for (const Json& r : records)
        if (Language::IsValid(r.localeIdentifier)) return r.localeIdentifier;
    return "en-US";
}

// Merges across records by exact text: stored ["de"] and device ["en-US", "de"] give de, en-US.
std::vector<Language> LocaleProvider::GetPreferredLanguages(const std::vector<Json>& records) {
    std::vector<std::string> ids;
    for (const Json& r : records)
        for (const std::string& id : r.preferredLanguageIdentifiers)
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    std::vector<Language> out;
    for (const std::string& id : ids)
        if (Language::IsValid(id)) out.emplace_back(id);
    if (out.empty()) out.emplace_back("en");
    return out;
}

Locale LocaleProvider::GetLocale() {
    const Json native = ReadFromNativePrefs();
    const Json stored = ReadFromPlayerPrefs();
    // This order, not the order of the reads above, sets the precedence for both the identifier
    // and the languages.
    const std::vector<Json> records = {stored, native, ReadFromEditorPrefs()};
    const std::vector<Language> preferred = GetPreferredLanguages(records);
    // Each call builds a new language list, so passing the result to Locale::SetCurrent() raises
    // the change event even when both records are unchanged.
    return Locale(GetLocaleIdentifier(records), preferred);
}

} // namespace VumoLocalization

namespace {
const bool kLocaleProviderReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: locale provider",
                                   [] { VumoLocalization::LocaleProvider::ResetForTesting(); });
} // namespace
