// Fuzz target: a potted form's segment structure pattern ("0,1,...") as the column reads it turn
// by turn. Properties checked: reading never fails hard; an entry is a template index in range
// or none; the pattern repeats (entry n and entry n + the entry count agree).
#include "FuzzSupport.h"

#include "games/plant_lab/plants/PottedPlantForm.h"

#include <algorithm>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Gruvio;
    if (size < 1) return 0;
    const int count = 1 + data[0] % 8;
    const std::string pattern(pipkin::fuzz::Bytes(data + 1, size - 1));
    const int entries = std::min<int>(PottedPlantForm::kMaxPatternEntries,
                                      1 + static_cast<int>(std::count(pattern.begin(), pattern.end(), ',')));
    for (int n = 0; n < 3 * entries && n < 200; ++n) {
        const auto entry = PottedPlantForm::PatternEntry(pattern, n, count);
        if (entry && (*entry < 0 || *entry >= count)) pipkin::fuzz::Fail("an entry out of the templates");
        if (PottedPlantForm::PatternEntry(pattern, n + entries, count) != entry)
            pipkin::fuzz::Fail("the pattern does not repeat");
    }
    return 0;
}
