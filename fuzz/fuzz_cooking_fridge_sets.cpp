// Fuzz target: the fridge's food sets content file as its reader takes it (FridgeSets::FromJsonText).
// Properties checked: reading never fails hard; both sets always hold between 1 and kMaxSlots keys,
// each a safe relative key of a ".asset" file, so every slot the fridge makes names a food it may
// load.
#include "FuzzSupport.h"

#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/kitchen/FridgeSets.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Brasko;
    std::string error;
    const FridgeSets sets = FridgeSets::FromJsonText(pipkin::fuzz::Bytes(data, size), error);
    for (const auto* set : {&sets.normal, &sets.vegetarian}) {
        if (set->empty()) pipkin::fuzz::Fail("a fridge set came out empty");
        if (static_cast<int>(set->size()) > FridgeSets::kMaxSlots) pipkin::fuzz::Fail("more slots than the fridge has");
        for (const auto& key : *set) {
            if (!FoodBlueprint::IsSafeKey(key)) pipkin::fuzz::Fail("an unsafe key was kept");
            if (key.size() < 6 || key.compare(key.size() - 6, 6, ".asset") != 0)
                pipkin::fuzz::Fail("a key that is no food asset was kept");
        }
    }
    return 0;
}
