// Fuzz target: the nutrition station's shelf file ("Data/NutritionContainers.json") as the station
// reads it (ReadContainerSettings). Properties checked: reading never fails hard; the shelf always
// holds between one and six shakers, each with a known food, a sound set 1 to 3, a place on the
// shelf and finite colours.
#include "FuzzSupport.h"

#include "games/plant_lab/stations/Nutrition.h"

#include <cmath>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Gruvio;
    std::vector<std::string> problems;
    const auto settings = ReadContainerSettings(pipkin::fuzz::Bytes(data, size), &problems);
    if (settings.empty() || static_cast<int>(settings.size()) > ContainerSettingsLimits::kMaxContainers)
        pipkin::fuzz::Fail("a shelf without shakers or with more than it holds");
    for (const auto& s : settings) {
        if (!IsNutrientType(static_cast<std::int64_t>(s.nutrient))) pipkin::fuzz::Fail("an unknown food was kept");
        if (s.audioIndex < 1 || s.audioIndex > 3) pipkin::fuzz::Fail("a sound set outside 1-3 was kept");
        if (!std::isfinite(s.shelfX) || std::abs(s.shelfX) > ContainerSettingsLimits::kMaxShelfX)
            pipkin::fuzz::Fail("a place off the shelf was kept");
        for (float c : {s.body.r, s.body.g, s.body.b, s.body.a, s.crumb.r, s.crumb.g, s.crumb.b, s.crumb.a})
            if (!std::isfinite(c)) pipkin::fuzz::Fail("a colour that is not finite was kept");
    }
    return 0;
}
