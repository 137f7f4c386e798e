// Fuzz target: the device profile reader (DeviceProfile::Parse). Properties checked: a profile it
// takes holds only values in their ranges (a screen of 1 to 16384 pixels a side, a finite density,
// a safe area inside the screen, a known quality level), and applying it leaves the screen that
// size (in either shape) and density.
#include "FuzzSupport.h"

#include "engine/core/QualitySettings.h"
#include "engine/input/DeviceProfile.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::DeviceProfile;
    std::string error;
    const auto profile = DeviceProfile::Parse(pipkin::fuzz::Bytes(data, size), error);
    if (!profile) {
        if (error.empty()) pipkin::fuzz::Fail("a refused profile gave no reason");
        return 0;
    }
    const int w = profile->width.value_or(0), h = profile->height.value_or(0);
    if (w < 1 || w > 16384 || h < 1 || h > 16384) pipkin::fuzz::Fail("a screen size out of range was taken");
    const float dpi = profile->dpi.value_or(-1.0f);
    if (!std::isfinite(dpi) || dpi < 0.0f || dpi > 2000.0f) pipkin::fuzz::Fail("a density out of range was taken");
    if (profile->safeArea) {
        const engine::Rect& a = *profile->safeArea;
        if (!(a.width > 0 && a.height > 0 && a.x >= 0 && a.y >= 0 && a.xMax() <= w && a.yMax() <= h))
            pipkin::fuzz::Fail("a safe area outside the screen was taken");
    }
    const int levels = static_cast<int>(engine::QualitySettings::levels().size());
    if (profile->qualityLevel && (*profile->qualityLevel < 0 || *profile->qualityLevel >= levels))
        pipkin::fuzz::Fail("an unknown quality level was taken");
    engine::Screen::ResetForTesting();
    DeviceProfile::Apply(*profile);
    const int sw = engine::Screen::width(), sh = engine::Screen::height();
    if (std::min(sw, sh) != std::min(w, h) || std::max(sw, sh) != std::max(w, h) || engine::Screen::dpi() != dpi)
        pipkin::fuzz::Fail("the applied profile is not what the screen reports");
    return 0;
}
