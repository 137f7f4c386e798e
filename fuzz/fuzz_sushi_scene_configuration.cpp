// Fuzz target: the restaurant's scene configuration reader (ReadSceneConfigurationText).
// Properties checked: reading never fails hard and always gives settings; the grab radius kept is
// finite and not negative; the vertical offset kept is finite.
#include "FuzzSupport.h"

#include "games/sushi/scenes/SceneConfiguration.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = pipkin::fuzz::Bytes(data, size);
    auto settings = Maroki::ReadSceneConfigurationText(text, "fuzz");
    if (!settings) pipkin::fuzz::Fail("the reader gave no settings");
    if (!std::isfinite(settings->grabbingRadius) || settings->grabbingRadius < 0.0f)
        pipkin::fuzz::Fail("a kept radius is not a finite size");
    if (!std::isfinite(settings->grabbingVerticalOffset)) pipkin::fuzz::Fail("a kept offset is not finite");
    return 0;
}
