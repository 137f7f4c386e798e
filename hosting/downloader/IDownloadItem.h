// IDownloadItem: one downloadable as the home menu and the parents area hold it: its state, its
// last error and its progress, the requests that drive it, and the callbacks that report every
// change (each called with the item that changed).
#pragma once

#include "hosting/Export.h"

#include "hosting/downloader/DownloadState.h"
#include "hosting/downloader/IDownloadable.h"

#include "engine/core/Delegate.h"

#include <memory>
#include <string>

namespace VumoContentDownloader {

class IDownloadItem;
using DownloadItemCallback = engine::Event<IDownloadItem&>;

class HOSTING_API IDownloadItem {
public:
    virtual ~IDownloadItem() = default;

    DownloadItemCallback OnRefreshStateChange;
    DownloadItemCallback OnDownloadStateChange;
    DownloadItemCallback OnError;

    virtual const std::shared_ptr<IDownloadable>& Downloadable() const = 0;
    virtual DownloadState State() const = 0;
    virtual DownloadError Error() const = 0;
    virtual bool IsRemovable() const = 0;
    // The running download's progress; without one, 1 when Complete and 0 otherwise.
    virtual float DownloadProgress() const = 0;
    // downloadContext names who asked ("Parents Area"; empty for the home menu).
    virtual void RequestDownload(const std::string& downloadContext) = 0;
    virtual void CancelDownload(bool forceReset) = 0;
    virtual void RequestRefresh() = 0;
    virtual void CancelRefresh() = 0;
    // Seconds before the removal starts.
    virtual void RemoveDownload(float delay) = 0;
    // Forgets the error without any callback.
    virtual void ClearError() = 0;
};

} // namespace VumoContentDownloader
