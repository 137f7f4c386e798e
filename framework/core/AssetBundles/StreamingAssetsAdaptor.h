// StreamingAssetsAdaptor: loads a bundle file packaged with the app (the package's
// StreamingAssets folder). Needs no disk space; in download-only mode it finishes at once, since
// the file is already on the device. Not wrapped in the low-disk guard.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/AssetBundles/internal/AdaptorBase.h"

#include <filesystem>
#include <memory>
#include <string>

namespace VumoCore::AssetBundles {

struct StreamingAssetsAdaptorOptions {
    std::string StreamingAssetsPath;
    std::string GetAssetBundlePath(const std::string& assetBundleName) const {
        return (std::filesystem::path(StreamingAssetsPath) / assetBundleName).string();
    }
};

class FRAMEWORK_CORE_API StreamingAssetsAdaptor final : public internal::AdaptorBase {
public:
    // Raises ArgumentNullException for an empty name ("assetBundleName") or folder
    // ("options.StreamingAssetsPath"); the work starts inside this call.
    static std::shared_ptr<StreamingAssetsAdaptor> Create(const std::string& assetBundleName,
                                                          const StreamingAssetsAdaptorOptions& options,
                                                          bool downloadOnly);
    ~StreamingAssetsAdaptor() override;

    AssetBundleAdaptorType adaptorType() const override { return AssetBundleAdaptorType::StreamingAssets; }
    bool canSkipLowDiskSpaceCheck() const override { return true; }
    void Dispose() override;

private:
    StreamingAssetsAdaptor() = default;
    static engine::Routine Run(std::shared_ptr<StreamingAssetsAdaptor> self, std::string name,
                               StreamingAssetsAdaptorOptions options, bool downloadOnly);

    std::shared_ptr<engine::AssetBundleCreateRequest> m_AssetBundleCreateRequest;
};

} // namespace VumoCore::AssetBundles
