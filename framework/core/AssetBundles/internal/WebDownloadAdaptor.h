// WebDownloadAdaptor: what the hosted and the cloud adaptors share: a bundle version fetched over
// HTTP through the engine's download cache (engine/net/AssetBundleDownloadRequest.h), with the
// channel's error prefix ("[HAB] ", "[CCD] ") on every failure, and the other cached versions of
// the bundle removed after a success.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/AssetBundles/AssetBundleMetadata.h"
#include "framework/core/AssetBundles/internal/AdaptorBase.h"

#include "engine/net/AssetBundleDownloadRequest.h"

#include <memory>
#include <string>
#include <vector>

namespace VumoCore::AssetBundles::internal {

class FRAMEWORK_CORE_API WebDownloadAdaptor : public AdaptorBase {
public:
    bool canSkipLowDiskSpaceCheck() const override { return m_IsCached; }
    void Dispose() override;

    // Joins the non-empty parts with single slashes: each later part follows the text so far
    // without its trailing slashes, then one "/", then the part without its leading slashes.
    static std::string CombineUrl(const std::vector<std::string>& parts);
    // Where a bundle lies below a host's base address: <base>/<path>/<name>, joined as above.
    static std::string BundleUrl(const std::string& base, const AssetBundleMetadata& entry);

    struct Texts {
        const char* prefix;       // "[HAB] "
        const char* tag;          // "[HostedAssetBundleAdaptor]"
        const char* clearWarning; // "... Failed to clear cash for asset bundle name = "
    };

protected:
    // Steps 1-2 of every fetch: false (and the fetch ended with its error) for a missing name or hash.
    bool Begin(const AssetBundleMetadata& entry, const Texts& texts);
    // Ends the fetch with prefix + text, progress -1.
    void Fail(const Texts& texts, const std::string& text);
    // Downloads entry from url and finishes the fetch.
    static engine::Routine Download(std::shared_ptr<WebDownloadAdaptor> self, std::string url,
                                    AssetBundleMetadata entry, Texts texts);

    std::shared_ptr<engine::AssetBundleDownloadRequest> m_WebRequest;
    bool m_IsCached = false;
};

} // namespace VumoCore::AssetBundles::internal
