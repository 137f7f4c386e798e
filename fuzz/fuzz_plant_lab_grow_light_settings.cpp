// Fuzz target: the grow-light station's lever levels and cable links ("Data/GrowLightSettings.json")
// as the station reads them (ReadGrowLightSettings). Properties checked: reading never fails hard;
// the lever always has one to three levels, each with finite speed, strength and frequency within
// their limits; the cable keeps at most its largest number of links, each following at a positive,
// finite speed within its limit.
#include "FuzzSupport.h"

#include "games/plant_lab/stations/GrowLight.h"

#include <cmath>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Gruvio;
    using L = GrowLightSettingsLimits;
    std::vector<std::string> problems;
    const auto settings = ReadGrowLightSettings(pipkin::fuzz::Bytes(data, size), &problems);
    const auto within = [](float v, float limit) { return std::isfinite(v) && v >= 0.0f && v <= limit; };
    if (settings.levels.empty() || static_cast<int>(settings.levels.size()) > L::kMaxLevels)
        pipkin::fuzz::Fail("the lever has no level or more than it takes");
    for (const auto& level : settings.levels) {
        const auto& w = level.lightWiggleSettings;
        if (!within(w.speed, L::kMaxLevelSpeed) || !within(w.strength, L::kMaxStrength) ||
            !within(w.frequence, L::kMaxFrequence))
            pipkin::fuzz::Fail("a level out of range was kept");
    }
    if (static_cast<int>(settings.cableSpeeds.size()) > L::kMaxCableLinks)
        pipkin::fuzz::Fail("the cable keeps more links than it takes");
    for (const float speed : settings.cableSpeeds)
        if (!(speed > 0.0f) || !within(speed, L::kMaxCableSpeed))
            pipkin::fuzz::Fail("a cable speed out of range was kept");
    return 0;
}
