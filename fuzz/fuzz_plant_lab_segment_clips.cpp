// Fuzz target: the potted segments' shared clips ("PottedPlants/PottedSegmentAnimations.asset") as
// their reader takes them. Properties checked: reading never fails hard; every clip kept has a
// finite length in [0, kMaxLength] and a finite swell; a missing clip answers the default.
#include "FuzzSupport.h"

#include "games/plant_lab/plants/PottedPlantForm.h"

#include <nlohmann/json.hpp>

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Gruvio;
    const auto json = nlohmann::json::parse(pipkin::fuzz::Bytes(data, size), nullptr, false);
    if (json.is_discarded()) return 0;
    PottedPlantSegmentAnimations clips;
    clips.Deserialize(json);
    if (clips.clips.size() > 32) pipkin::fuzz::Fail("more clips than the reader holds");
    for (const auto& [name, clip] : clips.clips) {
        if (!(clip.length >= 0.0f && clip.length <= PottedPlantSegmentAnimations::kMaxLength))
            pipkin::fuzz::Fail("a clip length out of range was kept");
        if (!std::isfinite(clip.swell)) pipkin::fuzz::Fail("a swell that is not finite was kept");
    }
    if (!(clips.Get("\x01no such clip") == PottedPlantSegmentAnimations::Clip{}))
        pipkin::fuzz::Fail("a missing clip is not the default");
    return 0;
}
