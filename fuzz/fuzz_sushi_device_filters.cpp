// Fuzz target: the restaurant's device filter set as its reader takes it (ReadDeviceFilterSetText),
// then evaluated on a fixed device. Properties checked: reading never fails hard; every filter the
// quality choices read is there; the choices are ones the engine accepts.
#include "FuzzSupport.h"

#include "games/sushi/kit/DeviceFilters.h"

#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"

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
    return 0;
}
