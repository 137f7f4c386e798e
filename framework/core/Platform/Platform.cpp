// Platform: member names as text, both ways.
#include "framework/core/Platform/Platform.h"

#include <array>
#include <utility>

namespace VumoPlatform {

namespace {
// Converts platforms to text and back and lists them, all from one table of values and names. Both
// conversions search it from the start, and the list keeps its order. A new platform needs a row
// here and a larger array size, since a surplus row does not compile; without a row its name
// cannot be parsed and it is absent from the list.
constexpr std::array<std::pair<Platform, std::string_view>, 19> kPlatformNames = {{
    {Platform::Unknown, "Unknown"},
    {Platform::iOS, "iOS"},
    {Platform::GooglePlay, "GooglePlay"},
    {Platform::Kindle, "Kindle"},
    {Platform::KindleFreeTime, "KindleFreeTime"},
    {Platform::WindowsPhone, "WindowsPhone"},
    {Platform::WindowsStore, "WindowsStore"},
    {Platform::Nabi, "Nabi"},
    {Platform::AmazonTeal, "AmazonTeal"},
    {Platform::SamsungMilk, "SamsungMilk"},
    {Platform::GooglePlayFree, "GooglePlayFree"},
    {Platform::SmartEducation, "SmartEducation"},
    {Platform::tvOS, "tvOS"},
    {Platform::Bemobi, "Bemobi"},
    {Platform::Ruruvo, "Ruruvo"},
    {Platform::ZaruredirEx, "ZaruredirEx"},
    {Platform::Hatch, "Hatch"},
    {Platform::KindleFireTV, "KindleFireTV"},
    {Platform::Verizon, "Verizon"},
}};
} // namespace

// A value without a row still gives text, namely its number, but TryParsePlatform does not accept
// that text.
std::string ToString(Platform platform) {
    for (auto& [value, name] : kPlatformNames)
        if (value == platform) return std::string(name);
    return std::to_string(static_cast<std::int32_t>(platform));
}

// The match is exact, including case: "iOS" is found, "ios" is not. On failure the output argument
// keeps its old value, so callers must look at the result.
bool TryParsePlatform(std::string_view name, Platform& platform) {
    for (auto& [value, text] : kPlatformNames) {
        if (text == name) {
            platform = value;
            return true;
        }
    }
    return false;
}

const std::vector<Platform>& AllPlatformValues() {
    // Built once, on the first call; later calls return a reference to the same list.
    static const std::vector<Platform> all = [] {
        std::vector<Platform> v;
        for (auto& [value, name] : kPlatformNames) v.push_back(value);
        return v;
    }();
    return all;
}

} // namespace VumoPlatform
