// Fuzz target: the asset host service's answer (HostedAssetBundleHostProvider::ReadAnswer).
// Property checked: a refused answer leaves no host behind.
#include "FuzzSupport.h"

#include "framework/core/AssetBundles/HostedAssetBundleHostProvider.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string host = "left over";
    if (!VumoCore::AssetBundles::HostedAssetBundleHostProvider::ReadAnswer(pipkin::fuzz::Bytes(data, size), host) &&
        !host.empty())
        pipkin::fuzz::Fail("a refused answer leaves a host");
    return 0;
}
