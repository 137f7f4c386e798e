// LocalizationSettings: the string tables that load when the app starts, and whether Japanese
// and Chinese get two plural forms. Read from the built-in resource
// "VumoLocalization/LocalizationSettings", else "VumoLocalization/DefaultLocalizationSettings",
// else empty settings; cached. A table is written inline in the settings (an object with
// "name", "m_Identifiers" and "m_Guids") or named by the GUID of a string-table asset, which is
// loaded on first use; either way the tables keep the order in which the settings list them.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Localization/LocalizedStringReference.h"

#include "engine/core/ScriptableObject.h"

#include <string>
#include <utility>
#include <vector>

namespace VumoLocalization {

class FRAMEWORK_CORE_API LocalizationSettings : public engine::ScriptableObject {
public:
    static engine::Ref<LocalizationSettings> Instance();
    static engine::Ref<LocalizationSettings> GetCustomSettings();
    static engine::Ref<LocalizationSettings> GetDefaultSettings();
    static void ResetForTesting();

    const std::vector<engine::Ref<LocalizedStringReference>>& LocalizedStringReferences();
    void SetLocalizedStringReferences(std::vector<engine::Ref<LocalizedStringReference>> tables);
    bool AllowPluralizationForNonPluralizedLanguages() const { return m_AllowPluralizationForNonPluralizedLanguages; }

    void Deserialize(const nlohmann::json& json) override;

private:
    std::vector<engine::Ref<LocalizedStringReference>> m_LocalizedStringReferences;
    // Tables named by GUID, not loaded yet: their slot in m_LocalizedStringReferences and GUID.
    std::vector<std::pair<size_t, std::string>> m_PendingGuids;
    bool m_AllowPluralizationForNonPluralizedLanguages = false;
};

} // namespace VumoLocalization
