// CloudContentDeliveryHostProvider: filling the address form.
#include "framework/core/AssetBundles/CloudContentDeliveryHostProvider.h"
#include "engine/io/ProcessState.h"

namespace VumoCore::AssetBundles {

namespace {
// Builds the request address of the cloud service from a settable host form and a fixed call path
// by replacing placeholders with values. The replacement resumes its search behind the inserted
// text, so a value that itself contains the placeholder cannot make it loop for ever. The host
// form is process-wide state, put back to its default by the registered reset.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}
} // namespace

std::string& CloudContentDeliveryHostProvider::HostAddress() {
    static auto* address = new std::string(DefaultHostAddress);
    return *address;
}

std::string CloudContentDeliveryHostProvider::GetRequestUrl(const std::string& projectId, const std::string& bucketId) {
    if (projectId.empty() || bucketId.empty()) return {};
    std::string host = ReplaceAll(HostAddress(), ProjectIdAlias, projectId);
    while (!host.empty() && host.back() == '/') host.pop_back();
    // The call path begins with "/", which is why the host's trailing slashes are removed first.
    // Bucket "b1" gives "/client_api/v1/buckets/b1/entry_by_path/content/?path=".
    std::string call =
        ReplaceAll(ReplaceAll(ApiCall, ClientApiVersionAlias, ClientApiVersion), BucketIdAlias, bucketId);
    return host + call;
}

} // namespace VumoCore::AssetBundles

namespace {
const bool kCloudContentDeliveryHostProviderReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: content delivery host", [] {
        VumoCore::AssetBundles::CloudContentDeliveryHostProvider::HostAddress() =
            VumoCore::AssetBundles::CloudContentDeliveryHostProvider::DefaultHostAddress;
    });
} // namespace
