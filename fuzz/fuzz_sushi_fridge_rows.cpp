// Fuzz target: the fridge's rows reader (ReadFridgeRows). Properties checked: reading never fails
// hard; a refusal says why; kept rows are within their limits, of finite heights from 1 to 6, and
// every box names a real food (no trash) with 1 to 6 models.
#include "FuzzSupport.h"

#include "games/sushi/food/FridgeRows.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = pipkin::fuzz::Bytes(data, size);
    std::string error;
    auto set = Maroki::ReadFridgeRows(text, error);
    if (!set) {
        if (error.empty()) pipkin::fuzz::Fail("a refusal without a reason");
        return 0;
    }
    for (const auto* rows : {&set->rows, &set->veganRows}) {
        if (rows->empty() || rows->size() > static_cast<std::size_t>(Maroki::kMaxFridgeRows))
            pipkin::fuzz::Fail("kept rows out of their count");
        for (const auto& row : *rows) {
            if (!std::isfinite(row.height) || row.height < 1.0f || row.height > 6.0f)
                pipkin::fuzz::Fail("a kept row height out of range");
            if (row.boxes.size() > static_cast<std::size_t>(Maroki::kMaxFridgeBoxesPerRow))
                pipkin::fuzz::Fail("a kept row of too many boxes");
            for (const auto& box : row.boxes) {
                if (box.food == Maroki::FoodType::None || box.food == Maroki::FoodType::TRASH)
                    pipkin::fuzz::Fail("a kept box of no food");
                if (box.models < 1 || box.models > Maroki::kMaxFridgeBoxModels)
                    pipkin::fuzz::Fail("a kept box model count out of range");
            }
        }
    }
    return 0;
}
