// StoreBundlesAppName: the maker's family of apps, this one among them, and the short names
// analytics actions carry for them.
#pragma once

#include "screens/Export.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace VumoStore {

enum class StoreBundlesAppName : std::int32_t {
    Unknown = 0,
    Orlanda = 1,
    Bramble = 2,
    Chatterby = 3,
    Pipkin = 4,
    Curlix = 5
};

// The value's name ("Pipkin"); the number as text for values outside the list.
SCREENS_API std::string ToString(StoreBundlesAppName name);
// A failed test's message names the value (GoogleTest's printer looks for PrintTo).
inline void PrintTo(StoreBundlesAppName name, std::ostream* os) { *os << ToString(name); }
SCREENS_API bool TryParseStoreBundlesAppName(std::string_view text, StoreBundlesAppName& name);

class SCREENS_API StoreBundlesAppNameHelper {
public:
    // "Orlanda", "Bramble", "CHB", "Pipkin", "CRX"; empty for Unknown and any other value.
    static std::string GetAbbreviatedAnalyticAppName(StoreBundlesAppName name);
};

} // namespace VumoStore
