// Platform: the distribution platforms (stores and distributors) a build can target, and their
// member names as text.
#pragma once

#include "framework/core/Export.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace VumoPlatform {

enum class Platform : std::int32_t {
    Unknown = 0,
    iOS = 1,
    GooglePlay = 2,
    Kindle = 3,
    KindleFreeTime = 4,
    WindowsPhone = 5,
    WindowsStore = 6,
    Nabi = 7,
    AmazonTeal = 8,
    SamsungMilk = 9,
    GooglePlayFree = 10,
    SmartEducation = 11,
    tvOS = 12,
    Bemobi = 13,
    Ruruvo = 14,
    ZaruredirEx = 15,
    Hatch = 16,
    KindleFireTV = 17,
    Verizon = 18,
};

// The member name ("GooglePlay"); the number as text for a value outside the enumeration.
FRAMEWORK_CORE_API std::string ToString(Platform platform);
// A failed test's message names the value (GoogleTest's printer looks for PrintTo).
inline void PrintTo(Platform platform, std::ostream* os) { *os << ToString(platform); }
// Exact, case-sensitive member names only.
FRAMEWORK_CORE_API bool TryParsePlatform(std::string_view name, Platform& platform);
// Every member in ascending order.
const std::vector<Platform>& AllPlatformValues();

} // namespace VumoPlatform
