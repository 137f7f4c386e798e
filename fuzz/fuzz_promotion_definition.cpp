// Fuzz target: the promotion definitions (VumoProductPromo::ProductPromoSettings, the built-in
// configuration "PipkinPromo/ProductPromoSettings") with their rules, read as the asset kind
// "object" reads them, and the A/B choices the preferences keep. The input is the definitions,
// then optionally a NUL and the stored choices. Each promotion is asked what the title asks, on a
// fixed clock and region. Properties checked: a promotion's rules answer the same when asked
// twice, and an A/B promotion's variant, once drawn, is drawn again by a fresh read of the
// definitions (the choice is kept, whatever the stored record held before).
#include "FuzzSupport.h"

#include "app/promotion/ProductPromoDefinition.h"

#include "framework/core/Utils/Dates/DateTime.h"

#include "engine/io/PlayerPrefs.h"

namespace {

using namespace VumoProductPromo;

engine::Ref<ProductPromoSettings> Read(std::string_view text) {
    std::string error;
    auto object = engine::ScriptableObject::FromJson(text, error);
    if (!object && error.empty()) pipkin::fuzz::Fail("refused promotion definitions give no reason");
    auto settings = object.As<ProductPromoSettings>();
    if (object && !settings) engine::Object::DestroyImmediate(object);
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    const VumoUtils::DateTime now(2025, 3, 1, 12, 0, 0, 0, VumoUtils::DateTimeKind::Local);
    DateReachedProductPromoRule::NowTicksFunc() = [now] { return now.Ticks(); };
    RegionRestrictedProductPromoRule::RegionFunc() = [] { return std::string("GB"); };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = pipkin::fuzz::SplitAtNul(pipkin::fuzz::Bytes(data, size), 2);
    ProductPromoABPrefs::Clear();
    if (parts.size() > 1) engine::PlayerPrefs::SetString(ProductPromoABPrefs::ABTestingKey, parts[1]);

    auto settings = Read(parts[0]);
    if (!settings) return 0;
    std::vector<std::string> chosen;
    for (const auto& definition : settings->ProductPromoDefinitions()) {
        const bool allowed = definition->CheckRules();
        if (definition->CheckRules() != allowed) pipkin::fuzz::Fail("a promotion's rules answer differently");
        chosen.push_back(definition->AnalyticsContext());
        definition->NavigateToScene();
        definition->ButtonPrefab();
        definition->UseCanvasSafeArea();
    }
    settings->CollectBuildInfo();
    engine::Object::DestroyImmediate(settings);

    ProductPromoABPrefs::ABTests().reset(); // as at the next start: the choices come from the preferences
    auto again = Read(parts[0]);
    if (!again || again->ProductPromoDefinitions().size() != chosen.size())
        pipkin::fuzz::Fail("promotion definitions read differently the second time");
    for (std::size_t i = 0; i < chosen.size(); ++i)
        if (again->ProductPromoDefinitions()[i]->AnalyticsContext() != chosen[i])
            pipkin::fuzz::Fail("an A/B promotion draws another variant at the next start");
    engine::Object::DestroyImmediate(again);
    return 0;
}
