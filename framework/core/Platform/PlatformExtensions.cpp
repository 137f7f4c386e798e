// PlatformExtensions: the define-symbol table.
#include "framework/core/Platform/PlatformExtensions.h"

namespace VumoPlatform {

// Maps a platform to its build define symbol through one constant table, and makes its unique text
// from a fixed prefix and the member name. The table is built on the first call and shared by
// reference afterwards.
const std::map<Platform, std::string>& PlatformExtensions::DefineSymbolMap() {
    static const std::map<Platform, std::string> map = {
        {Platform::Unknown, ""},
        {Platform::iOS, "VUMO_IOS"},
        {Platform::GooglePlay, "VUMO_GOOGLE_PLAY"},
        {Platform::GooglePlayFree, "VUMO_GOOGLE_PLAY_FREE"},
        {Platform::Kindle, "VUMO_KINDLE"},
        {Platform::KindleFreeTime, "VUMO_KINDLE_FREE_TIME"},
        {Platform::WindowsStore, "VUMO_WINDOWS_STORE"},
        {Platform::Nabi, "VUMO_NABI"},
        {Platform::AmazonTeal, "VUMO_AMAZON_TEAL"},
        {Platform::SamsungMilk, "VUMO_SAMSUNG_MILK"},
        {Platform::SmartEducation, "VUMO_SMART_EDUCATION"},
        {Platform::tvOS, "VUMO_TVOS"},
        {Platform::Bemobi, "VUMO_BEMOBI"},
        {Platform::Ruruvo, "VUMO_RURUVO"},
        {Platform::ZaruredirEx, "VUMO_ZARUREDIR_EX"},
        {Platform::Hatch, "VUMO_HATCH"},
        {Platform::KindleFireTV, "VUMO_KINDLE_FIRETV"},
        {Platform::Verizon, "VUMO_VERIZON"},
    };
    return map;
}

std::string PlatformExtensions::ToDefineSymbol(Platform platform) {
    const auto& map = DefineSymbolMap();
    auto it = map.find(platform);
    // WindowsPhone and numbers outside the enumeration miss the table and land here. The Unknown
    // row has to stay in it, because map.at throws when the key is absent.
    return it != map.end() ? it->second : map.at(Platform::Unknown);
}

// A value outside the enumeration still gets a distinct text, since ToString gives its number: 99
// becomes "vumo99".
std::string PlatformExtensions::ToVumoUniqueString(Platform platform) { return VUMO_PREFIX + ToString(platform); }

} // namespace VumoPlatform
