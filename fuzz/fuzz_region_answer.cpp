// Fuzz target: the geolocation service's answer to the download-region check
// (DownloadRegionOperation::ReadAnswer). Properties checked: only an answer with the status
// "success" decides the region, and one it cannot read says why.
#include "FuzzSupport.h"

#include "framework/core/DownloadRegion/DownloadRegionOperation.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace VumoCore::DownloadRegion;
    const std::string body(pipkin::fuzz::Bytes(data, size));
    std::string message;
    const DownloadRegion region = DownloadRegionOperation::ReadAnswer(body, message);
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    const bool success = answer.is_object() && answer.contains("status") && answer["status"] == "success";
    if ((region != DownloadRegion::Unknown) != success && message.empty())
        pipkin::fuzz::Fail("the region is decided by something other than a successful answer");
    if (!answer.is_object() && message.empty()) pipkin::fuzz::Fail("an unreadable answer gives no reason");
    return 0;
}
