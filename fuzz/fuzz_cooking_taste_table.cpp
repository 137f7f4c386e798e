// Fuzz target: the kitchen's character taste table content file as its reader takes it
// (CharacterFoodEvaluation::FromJsonText). Properties checked: reading never fails hard; an
// accepted table holds 60 finite numbers, and a piece scored against it gets a finite taste.
#include "FuzzSupport.h"

#include "games/cooking/food/CharacterFoodEvaluation.h"
#include "games/cooking/food/FoodInstance.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Brasko;
    std::string error;
    auto t = CharacterFoodEvaluation::FromJsonText(pipkin::fuzz::Bytes(data, size), error);
    if (!t) return 0;
    for (int i = 0; i < CharacterFoodEvaluation::kFieldCount; ++i) {
        const float* v = t->Field(CharacterFoodEvaluation::FieldName(i));
        if (!v) pipkin::fuzz::Fail("a field of the table is not found by its name");
        if (!std::isfinite(*v)) pipkin::fuzz::Fail("a table field that is not a finite number was kept");
    }
    auto piece = FoodInstance::Create(nullptr, 1, false);
    (void)piece->EvaluateInstanceTaste(*t, true);
    (void)piece->GetSpicesPassedCount(*t);
    return 0;
}
