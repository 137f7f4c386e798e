// IDownloader: the content downloader's public face: its items and four events about downloads.
#pragma once

#include "hosting/downloader/IDownloadItem.h"

#include "engine/core/Delegate.h"

#include <memory>
#include <string>
#include <vector>

namespace VumoContentDownloader {

class IDownloader {
public:
    virtual ~IDownloader() = default;

    // After a failed download (the operation's error and information), and at the first failed
    // network check of a batch (NoWifi or NoInternet, with the first queued item).
    engine::Event<DownloadError, const ErrorInfo&, IDownloadItem&> OnDownloaderDownloadError;
    // A downloading item was cancelled.
    engine::Event<IDownloadItem&> OnDownloaderDownloadCancel;
    // An item's download begins (before its operation is made).
    engine::Event<IDownloadItem&> OnDownloaderDownloadStart;
    // An item's download ended: true on success, false on an error or a cancel.
    engine::Event<IDownloadItem&, bool> OnDownloaderDownloadFinish;

    // The item of the downloadable's identifier; an existing item keeps its first downloadable.
    virtual std::shared_ptr<IDownloadItem> CreateDownloadItem(std::shared_ptr<IDownloadable> downloadable) = 0;
    virtual std::shared_ptr<IDownloadItem> GetDownloadItem(const std::string& identifier) const = 0;
    // All items in the order they were made.
    virtual std::vector<std::shared_ptr<IDownloadItem>> GetAllDownloadItems() const = 0;
    virtual void RefreshAllAfterDelay(float delay) = 0;
};

} // namespace VumoContentDownloader
