// LocalizationSettings: the cached settings and their tables.
#include "framework/core/Localization/LocalizationSettings.h"

#include "framework/core/Resources/ResourceReference.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/io/ProcessState.h"

#include <nlohmann/json.hpp>

namespace VumoLocalization {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterLocalizationSettings() { engine::TypeRegistry::Register<LocalizationSettings>(); }

namespace {

// Filled by the first Instance() call and kept until ResetForTesting(). It also keeps the settings
// alive while callers use the table list they got by reference.
engine::Ref<LocalizationSettings> s_LocalizationSettings;
} // namespace

engine::Ref<LocalizationSettings> LocalizationSettings::GetCustomSettings() {
    return engine::Resources::Load<LocalizationSettings>("VumoLocalization/LocalizationSettings");
}

engine::Ref<LocalizationSettings> LocalizationSettings::GetDefaultSettings() {
    return engine::Resources::Load<LocalizationSettings>("VumoLocalization/DefaultLocalizationSettings");
}

// Each step runs only if the one before gave nothing. The empty fallback is cached like a loaded
// asset, so a resource that becomes available later is not picked up before a reset.
engine::Ref<LocalizationSettings> LocalizationSettings::Instance() {
    if (!s_LocalizationSettings) s_LocalizationSettings = GetCustomSettings();
    if (!s_LocalizationSettings) s_LocalizationSettings = GetDefaultSettings();
    if (!s_LocalizationSettings)
        s_LocalizationSettings = engine::ScriptableObject::CreateInstance<LocalizationSettings>();
    return s_LocalizationSettings;
}

void LocalizationSettings::ResetForTesting() { s_LocalizationSettings = nullptr; }

void LocalizationSettings::Deserialize(const nlohmann::json& json) {
    // The default covers a missing key only; a value that is not a boolean makes the JSON library
    // throw.
    m_AllowPluralizationForNonPluralizedLanguages = json.value("m_AllowPluralizationForNonPluralizedLanguages", false);
    // Both lists are emptied together because the pending slots are indexes into the table list.
    // Reading again therefore replaces the earlier content instead of adding to it.
    m_LocalizedStringReferences.clear();
    m_PendingGuids.clear();
    auto list = json.find("m_LocalizedStringReferences");
    if (list == json.end() || !list->is_array()) return;
    // For a GUID, an inline table and another GUID, the list becomes null, table, null and the
    // pending slots are 0 and 2. Entries that are neither string nor object are skipped and take
    // no slot.
    for (const auto& entry : *list) {
        if (entry.is_string()) {
            // A slot kept in list order, filled when the table is first asked for.
            m_PendingGuids.emplace_back(m_LocalizedStringReferences.size(), entry.get<std::string>());
            m_LocalizedStringReferences.push_back(nullptr);
        } else if (entry.is_object()) {
            auto table = engine::MakeRef<LocalizedStringReference>();
            table->Deserialize(entry);
            table->OnAfterDeserialize();
            m_LocalizedStringReferences.push_back(table);
        }
    }
}

// The first call after Deserialize() does the loading, in the caller's time; later calls return
// the list as it is.
const std::vector<engine::Ref<LocalizedStringReference>>& LocalizationSettings::LocalizedStringReferences() {
    if (m_PendingGuids.empty()) return m_LocalizedStringReferences;
    for (const auto& [slot, guid] : m_PendingGuids) {
        auto request = VumoCore::Resources::ResourceReferenceLoader::Load<LocalizedStringReference>(
            VumoCore::Resources::ResourceReference::Create(guid));
        // A null request and a request without the asset are handled alike: the slot stays null
        // and a warning names the GUID.
        if (auto table = request ? request->assetAs<LocalizedStringReference>() : nullptr)
            m_LocalizedStringReferences[slot] = table;
        else
            engine::Debug::LogWarning("[LocalizationSettings] Could not load the string table " + guid + ": " +
                                      (request ? request->error() : std::string()));
    }
    // Cleared even for tables that failed, so they are not tried again on the next call. The slots
    // would be wrong after the erase below anyway: if slot 0 failed, the table in slot 1 moves to
    // 0.
    m_PendingGuids.clear();
    // Tables that did not load leave no gap; the others keep their authored order.
    std::erase_if(m_LocalizedStringReferences, [](const auto& table) { return !table; });
    return m_LocalizedStringReferences;
}

// Pending GUIDs belong to the replaced list; if kept, the next read would write their tables into
// slots of the new one. Null entries in the given list are not removed.
void LocalizationSettings::SetLocalizedStringReferences(std::vector<engine::Ref<LocalizedStringReference>> tables) {
    m_LocalizedStringReferences = std::move(tables);
    m_PendingGuids.clear();
}

} // namespace VumoLocalization

namespace {
const bool kLocalizationSettingsReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: localization settings",
                                   [] { VumoLocalization::LocalizationSettings::ResetForTesting(); });
} // namespace
