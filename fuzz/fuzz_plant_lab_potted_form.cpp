// Fuzz target: a plant's potted form ("PottedPlants/<plant>.asset") as its reader takes it.
// Properties checked: reading never fails hard; every template kept has a model and a finite
// height in the form's range; at most kMaxTemplates of each kind; the silhouette scale and sway
// stay finite; a complete form's tallest column is a bounded number of at least two segments.
#include "FuzzSupport.h"

#include "games/plant_lab/plants/PottedPlantForm.h"
#include "games/plant_lab/plants/PottedPlantManager.h"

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
    PottedPlantForm form;
    form.Deserialize(json);
    for (const auto* kind : {&form.bottom, &form.top, &form.middle}) {
        if (kind->templates.size() > static_cast<std::size_t>(PottedPlantForm::kMaxTemplates))
            pipkin::fuzz::Fail("more templates than the form holds");
        for (const auto& t : kind->templates) {
            if (t.model.empty()) pipkin::fuzz::Fail("a template without a model was kept");
            if (!(t.height >= PottedPlantForm::kMinHeight && t.height <= PottedPlantForm::kMaxHeight))
                pipkin::fuzz::Fail("a height out of range was kept");
            if (t.attachmentPoints < 0 || t.attachmentPoints > 16) pipkin::fuzz::Fail("attachment points out of range");
        }
    }
    for (float v :
         {form.silhouetteScale, form.swayHorizontal.strength, form.swayHorizontal.offset, form.swayVertical.speed})
        if (!std::isfinite(v)) pipkin::fuzz::Fail("a value that is not finite was kept");
    if (form.IsComplete()) {
        const int most = PottedGrowth::MaxGrowHeight(4.0f, form.bottom.LargestHeight(), form.top.LargestHeight(),
                                                     form.middle.LargestHeight(), form.silhouetteScale);
        if (most < 2 || most > 1002) pipkin::fuzz::Fail("an unbounded column height");
    }
    return 0;
}
