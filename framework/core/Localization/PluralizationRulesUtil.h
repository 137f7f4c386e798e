// PluralizationRulesUtil: at start-up, gives Japanese and Chinese ("ja", "zh-Hans", "zh-Hant")
// a two-form plural rule (one for 1, one for every other count) when the localization settings
// ask for it; otherwise those languages always take their first form.
#pragma once

#include "framework/core/Export.h"

namespace VumoLocalization {

class FRAMEWORK_CORE_API PluralizationRulesUtil {
public:
    // Runs once when the code loads.
    static void Initialize();
    static void EnablePluralizationForNonPluralizedLanguages();
};

} // namespace VumoLocalization
