// IDownloadable: what the content downloader can fetch, check and remove for one item (for a
// game: its asset bundles), and the operations it makes for that. Every operation starts when it
// is made, on the host component given to it (the downloader), is a yield instruction a routine
// waits on, and is disposable: disposing stops it at once and marks it disposed (and done).
#pragma once

#include "hosting/Export.h"

#include "hosting/downloader/DownloadState.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace VumoContentDownloader {

// Text keys and values describing a failed download ("Error", "Asset Bundle Name", ...).
using ErrorInfo = std::map<std::string, std::string>;

class HOSTING_API IOperation : public engine::CustomYieldInstruction {
public:
    virtual bool IsDisposed() const = 0;
    virtual void Dispose() = 0;
};

class HOSTING_API IRefreshOperation : public IOperation {
public:
    // The content can be removed from the device (it came from a remote channel).
    virtual bool IsRemovable() const = 0;
    // All of the content is on the device.
    virtual bool IsDownloaded() const = 0;
};

class HOSTING_API IDownloadOperation : public IOperation {
public:
    virtual float Progress() const = 0; // 0..1
    virtual DownloadError GetDownloadError() const = 0;
    virtual bool IsDownloaded() const = 0;
    // Adds what describes the failure to `info` (keys already there are kept) and returns it.
    virtual ErrorInfo& GetErrorInfoDictionary(ErrorInfo& info) const = 0;
};

class HOSTING_API IRemoveOperation : public IOperation {};

class HOSTING_API IDownloadReachabilityOperation : public engine::CustomYieldInstruction {
public:
    // The content host may be reached under the current settings (valid once done).
    virtual bool IsDownloadReachable() const = 0;
    virtual void Dispose() = 0;
};

class HOSTING_API IDownloadable {
public:
    virtual ~IDownloadable() = default;
    // The item's key; for a game, its submodule name.
    virtual std::string Identifier() const = 0;
    // Take and drop the hold on the downloaded content (counted).
    virtual void Retain() = 0;
    virtual void Release() = 0;
    virtual std::shared_ptr<IRefreshOperation> CreateRefreshOperation(const engine::Ref<engine::Component>& host) = 0;
    virtual std::shared_ptr<IDownloadOperation> CreateDownloadOperation(const engine::Ref<engine::Component>& host) = 0;
    virtual std::shared_ptr<IRemoveOperation> CreateRemoveOperation(const engine::Ref<engine::Component>& host) = 0;
    // Megabytes, rounded up.
    virtual int GetDownloadSize() const = 0;
    // Bytes; the whole megabytes' worth where a downloadable knows no finer size.
    virtual std::int64_t GetDownloadSizeInBytes() const { return std::int64_t(GetDownloadSize()) << 20; }
};

} // namespace VumoContentDownloader
