// PluralizationRulesUtil: the optional two-form rule for Japanese and Chinese.
#include "framework/core/Localization/PluralizationRulesUtil.h"

#include "framework/core/Localization/LocalizationSettings.h"
#include "framework/core/Localization/LocalizedString.h"

#include "engine/core/Debug.h"

namespace VumoLocalization {

// Runs from settings to rule: one flag decides whether a plural rule is registered for each listed
// language, and a cleared flag leaves the rules as they are.
void PluralizationRulesUtil::Initialize() {
    if (LocalizationSettings::Instance()->AllowPluralizationForNonPluralizedLanguages())
        EnablePluralizationForNonPluralizedLanguages();
}

void PluralizationRulesUtil::EnablePluralizationForNonPluralizedLanguages() {
    engine::Debug::Log("[VumoLocalization.Pluralization] Enabling pluralization for non-pluralized languages.");
    // The rule returns an index into a key's list of forms: a count of 1 gives index 0, while 0 or
    // 3 gives 1.
    for (const char* id : {"ja", "zh-Hans", "zh-Hant"})
        LocalizedString::SetPluralizationRule(Language(id),
                                              [](float n) { return LocalizedString::CountEquals(n, {1}) ? 0 : 1; });
}

} // namespace VumoLocalization
