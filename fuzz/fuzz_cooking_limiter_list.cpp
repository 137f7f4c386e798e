// Fuzz target: the kitchen's food limiter's authored list as its reader takes it
// (ReadLimiterListText). Properties checked: reading never fails hard; the list holds at most 32
// filters, each with a key that is not empty.
#include "FuzzSupport.h"

#include "games/cooking/kit/FoodLimits.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto list = Brasko::ReadLimiterListText(pipkin::fuzz::Bytes(data, size), "fuzz");
    if (list.filters.size() > 32) pipkin::fuzz::Fail("more than 32 filters kept");
    for (const auto& key : list.filters)
        if (key.empty()) pipkin::fuzz::Fail("an empty filter key kept");
    return 0;
}
