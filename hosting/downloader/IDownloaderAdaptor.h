// IDownloaderAdaptor: what the app supplies to the content downloader: the context object of the
// downloader's log lines, the Wi-Fi-only setting, and its test of whether content can be fetched.
#pragma once

#include "hosting/Export.h"

#include "hosting/downloader/IDownloadable.h"

#include "engine/core/GameObject.h"

#include <memory>

namespace VumoContentDownloader {

class HOSTING_API IDownloaderAdaptor {
public:
    virtual ~IDownloaderAdaptor() = default;
    virtual engine::Ref<engine::GameObject> DebugContext() = 0;
    virtual bool DownloadViaWiFiOnly() = 0;
    virtual std::shared_ptr<IDownloadReachabilityOperation> CreateDownloadReachabilityYieldInstruction(
        const engine::Ref<engine::Component>& host) = 0;
};

} // namespace VumoContentDownloader
