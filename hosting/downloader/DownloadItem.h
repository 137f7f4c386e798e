// DownloadItem: the downloader's record of one downloadable: state, last error, removability, the
// context of the last download request, and the one running operation of each kind. Its requests
// go to the downloader that made it (and do nothing once that downloader is gone); the Notify
// calls change the state or error and report the change through the item's callbacks.
#pragma once

#include "hosting/downloader/IDownloadItem.h"

#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace VumoContentDownloader {
class Downloader;
}

namespace VumoContentDownloader::Internal {

class DownloadItem final : public IDownloadItem, public std::enable_shared_from_this<DownloadItem> {
public:
    DownloadItem(std::shared_ptr<IDownloadable> downloadable, engine::WeakRef<Downloader> downloader);

    const std::shared_ptr<IDownloadable>& Downloadable() const override { return m_Downloadable; }
    DownloadState State() const override { return m_State; }
    DownloadError Error() const override { return m_Error; }
    bool IsRemovable() const override { return m_IsRemovable; }
    float DownloadProgress() const override;
    void RequestDownload(const std::string& downloadContext) override;
    void CancelDownload(bool forceReset) override;
    void RequestRefresh() override;
    void CancelRefresh() override;
    void RemoveDownload(float delay) override;
    void ClearError() override { m_Error = DownloadError::None; }

    // Only a different state is stored and reported.
    void NotifyDownloadStateChange(DownloadState state);
    // Only a new error other than None is stored and reported.
    void NotifyError(DownloadError error);
    void NotifyRefreshStateChange();
    void SetIsRemovable(bool removable) { m_IsRemovable = removable; }
    // Disposes the three operations, then drops the downloadable's hold.
    void Dispose();

    std::string DownloadContext;
    std::shared_ptr<IRefreshOperation> RefreshOperation;
    std::shared_ptr<IDownloadOperation> DownloadOperation;
    std::shared_ptr<IRemoveOperation> RemoveOperation;

private:
    engine::Ref<Downloader> Owner() const;

    DownloadState m_State = DownloadState::Unknown;
    DownloadError m_Error = DownloadError::None;
    bool m_IsRemovable = false;
    engine::WeakRef<Downloader> m_Downloader;
    std::shared_ptr<IDownloadable> m_Downloadable;
};

} // namespace VumoContentDownloader::Internal
