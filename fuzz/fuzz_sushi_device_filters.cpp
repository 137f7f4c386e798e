// Fuzz target: the restaurant's device filter set as its reader takes it (ReadDeviceFilterSetText),
// then evaluated on a fixed device, and, when the text is a JSON object, as the filter object's
// template builder takes it (DeviceLockFilterManager::BuildTemplate), and as one filter of the
// restaurant's built data (DeviceLockFilter::Deserialize) asked once. Properties checked: reading
// never fails hard; every filter the quality choices read is there, in the set and on the
// template's manager; the choices are ones the engine accepts.
#include "FuzzSupport.h"

#include "games/sushi/kit/DeviceFilterObjects.h"
#include "games/sushi/kit/DeviceFilters.h"

#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"

#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"

#include <nlohmann/json.hpp>

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::SystemInfo::SetGraphicsDeviceName("Adreno (TM) 250");
    engine::SystemInfo::SetSystemMemorySize(1500);
    engine::Screen::SetSize(1920, 1080);
    auto set = Maroki::ReadDeviceFilterSetText(pipkin::fuzz::Bytes(data, size), "fuzz");
    if (!set.antialiasingFilter || !set.lockFramerate || !set.lowQualityPhysicsFilter || !set.lowQualityParticleFilter)
        pipkin::fuzz::Fail("a filter the quality choices read is missing");
    const auto q = Maroki::QualityChoices::From(set);
    if (q.antiAliasing != 0 && q.antiAliasing != 4) pipkin::fuzz::Fail("anti-aliasing out of its two choices");
    if (!(q.fixedDeltaTime > 0.0f) || !std::isfinite(q.fixedDeltaTime)) pipkin::fuzz::Fail("a fixed step not > 0");
    if (set.disablePhotoDropShadowFilter) (void)set.disablePhotoDropShadowFilter->Passed();

    const auto json = nlohmann::json::parse(pipkin::fuzz::Bytes(data, size), nullptr, false);
    if (!json.is_discarded()) {
        auto one = engine::ScriptableObject::CreateInstance<Maroki::DeviceLockFilter>();
        one->Deserialize(json);
        (void)one->Passed();
    }
    if (!json.is_discarded() && json.is_object()) {
        engine::TemplateScope scope; // a template: built, never woken
        auto go = Maroki::DeviceLockFilterManager::BuildTemplate(json, "fuzz");
        auto manager = go ? go->GetComponent<Maroki::DeviceLockFilterManager>() : nullptr;
        if (!manager) pipkin::fuzz::Fail("the template holds no filter manager");
        auto built = manager->Filters();
        if (!built.antialiasingFilter || !built.lockFramerate || !built.lowQualityPhysicsFilter ||
            !built.lowQualityParticleFilter)
            pipkin::fuzz::Fail("the template's manager misses a filter the quality choices read");
        (void)Maroki::QualityChoices::From(built);
    }
    return 0;
}
