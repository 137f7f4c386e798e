// Fuzz target: the attribution service's answer (ConversionData), the deep-link and referrer
// addresses inside it (ConversionData::ParseUrlParameters) and the copy of the answer that is kept
// (ConversionData::WithoutDeviceIdentifiers). Properties checked: the kept copy is a JSON object
// and holds no device identifier, and stripping it again changes nothing.
#include "FuzzSupport.h"

#include "app/bindings/AppsFlyer/ConversionData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace {

const char* const kIdentifiers[] = {"idfa", "idfv", "advertising_id", "android_id", "imei", "oaid"};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using VumoAppsFlyerBinding::ConversionData;
    const std::string input(pipkin::fuzz::Bytes(data, size));
    const ConversionData conversion(input);
    (void)conversion.GetUrlParametersFromData(true);
    (void)conversion.IsOrganicInstall();
    (void)ConversionData::ParseUrlParameters(input);

    const std::string kept = ConversionData::WithoutDeviceIdentifiers(input);
    const auto json = nlohmann::json::parse(kept, nullptr, false);
    if (!json.is_object()) pipkin::fuzz::Fail("the kept copy of an answer is not a JSON object");
    for (const auto& [key, value] : json.items()) {
        const std::string lower = Lower(key);
        for (const char* id : kIdentifiers)
            if (lower == id) pipkin::fuzz::Fail("the kept copy of an answer holds a device identifier");
    }
    if (ConversionData::WithoutDeviceIdentifiers(kept) != kept)
        pipkin::fuzz::Fail("stripping the kept copy again changes it");
    return 0;
}
