// Fuzz target: one of the kitchen's device filters with its food limits as its reader takes it
// (ReadFoodDeviceLockFilterText), then evaluated on a fixed device. Properties checked: reading
// never fails hard and always gives a filter; every limit is within 1 ... 1000; each tool's origin
// limit is one the limits hold; the table's food count of a few foods stays at or above 0.
#include "FuzzSupport.h"

#include "games/cooking/kit/FoodLimits.h"

#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"

#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

namespace {

bool InRange(int v) { return v >= 1 && v <= 1000; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Brasko;
    engine::SystemInfo::SetGraphicsDeviceName("Adreno (TM) 250");
    engine::SystemInfo::SetSystemMemorySize(1500);
    engine::Screen::SetSize(1920, 1080);
    auto f = ReadFoodDeviceLockFilterText(pipkin::fuzz::Bytes(data, size), "fuzz");
    if (!f) pipkin::fuzz::Fail("no filter for a text");
    (void)f->Passed();
    if (!InRange(f->MaxFoodAmount) || !InRange(f->MaxSlices) || !InRange(f->MaxCombinedFood))
        pipkin::fuzz::Fail("a limit outside 1 ... 1000 was kept");
    const int origins[] = {f->MaxFoodOriginsCharacter, f->MaxFoodOriginsBoiler, f->MaxFoodOriginsPan,
                           f->MaxFoodOriginsOven,      f->MaxFoodOriginsJuicer, f->MaxFoodOriginsCuttingBoard};
    for (int v : origins)
        if (!InRange(v)) pipkin::fuzz::Fail("a tool's origin limit outside 1 ... 1000 was kept");
    for (int t = 0; t <= static_cast<int>(ToolType::DeepFryer); ++t) {
        const int v = f->MaxFoodOriginsFor(static_cast<ToolType>(t));
        bool known = false;
        for (int o : origins) known = known || o == v;
        if (!known) pipkin::fuzz::Fail("a tool reads an origin limit the filter does not hold");
        (void)f->CountOriginsPerSeparateFor(static_cast<ToolType>(t));
    }
    const std::vector<int> pieces{f->MaxCombinedFood, -f->MaxSlices, 1, 0};
    if (TableFoodCount(pieces) < 0) pipkin::fuzz::Fail("a table count below 0");
    return 0;
}
