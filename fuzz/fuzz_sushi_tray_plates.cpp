// Fuzz target: the tray's plate row reader (ReadTrayPlateLayout). Properties checked: reading never
// fails hard; a refusal says why; a kept row has 2 to 64 plates, the trash can last and only there,
// no follower first, and finite places and sizes within range.
#include "FuzzSupport.h"

#include "games/sushi/food/TrayPlates.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = pipkin::fuzz::Bytes(data, size);
    std::string error;
    const auto layout = Maroki::ReadTrayPlateLayout(text, error);
    if (!layout) {
        if (error.empty()) pipkin::fuzz::Fail("a refusal without a reason");
        return 0;
    }
    const auto& plates = layout->plates;
    if (plates.size() < 2 || plates.size() > 64) pipkin::fuzz::Fail("a kept row of the wrong length");
    if (plates.front().followsPrevious) pipkin::fuzz::Fail("a kept row whose first plate follows none");
    for (size_t i = 0; i < plates.size(); ++i) {
        const auto& p = plates[i];
        const bool trash = p.type == Maroki::TrayPlateType::TrashCan;
        if (trash != (i + 1 == plates.size())) pipkin::fuzz::Fail("the trash can not last, or not only last");
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::abs(p.x) > 50.0f || std::abs(p.y) > 50.0f)
            pipkin::fuzz::Fail("a kept place out of range");
        if (!(p.size >= 0.05f && p.size <= 5.0f)) pipkin::fuzz::Fail("a kept size out of range");
    }
    if (!(layout->maxVisibleFoodsPerPlate >= 1.0f && layout->maxVisibleFoodsPerPlate <= 100.0f))
        pipkin::fuzz::Fail("a kept visible maximum out of range");
    return 0;
}
