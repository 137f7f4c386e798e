// The victims the house knows: their names, those left out on low-memory devices, and the one now
// in play (empty when none). The characters' metadata fills the lists when it loads.
#pragma once

#include <string>
#include <vector>

namespace Wispen {

struct VictimMetaData {
    static inline std::string currentVictim;
    static inline std::vector<std::string> lowMemForbiddenVictims{"twins"};
};

} // namespace Wispen
