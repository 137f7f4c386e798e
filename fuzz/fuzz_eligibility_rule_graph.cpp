// Fuzz target: eligibility rule graphs and the stand-alone rule assets (menu/modules), read as the
// asset kind "object" reads them (ScriptableObject::FromJson) and then asked, on a fixed clock,
// whether they are eligible. Property checked: a rule answers the same when asked twice (a graph
// that loops back on itself, or reaches one node by two ways, included).
#include "FuzzSupport.h"

#include "menu/modules/DateTimeProvider.h"
#include "menu/modules/IEligibilityRule.h"

#include "engine/core/ScriptableObject.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    using PipkinBundle::Menu::DateTime::DateTimeProvider;
    DateTimeProvider::UseCustom();
    DateTimeProvider::SetUtcNow(VumoUtils::DateTime(2025, 3, 1, 12, 0, 0, 0, VumoUtils::DateTimeKind::Utc));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    engine::Ref<engine::ScriptableObject> object =
        engine::ScriptableObject::FromJson(pipkin::fuzz::Bytes(data, size), error);
    if (!object) {
        if (error.empty()) pipkin::fuzz::Fail("a refused rule gives no reason");
        return 0;
    }
    if (const auto* rule = dynamic_cast<const PipkinBundle::Menu::EligibilityRules::IEligibilityRule*>(object.get())) {
        const bool first = rule->IsEligible();
        if (rule->IsEligible() != first) pipkin::fuzz::Fail("a rule answers differently when asked again");
    }
    engine::Object::DestroyImmediate(object);
    return 0;
}
