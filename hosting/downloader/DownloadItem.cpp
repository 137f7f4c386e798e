// DownloadItem: requests forwarded to the downloader, and the reported changes.
#include "hosting/downloader/DownloadItem.h"

#include "hosting/downloader/Downloader.h"

namespace VumoContentDownloader::Internal {

// Forwards requests to the owning downloader, which calls back into the Notify methods to store a
// state or error and tell the listeners. The downloader holds its items by shared pointer, so the
// link back is weak and forms no cycle. Requests pass shared_from_this(), so the item must already
// be owned by a shared_ptr, as CreateDownloadItem arranges.
DownloadItem::DownloadItem(std::shared_ptr<IDownloadable> downloadable, engine::WeakRef<Downloader> downloader)
    : m_Downloader(std::move(downloader)), m_Downloadable(std::move(downloadable)) {}

engine::Ref<Downloader> DownloadItem::Owner() const { return m_Downloader.Lock(); }

float DownloadItem::DownloadProgress() const {
    // A finished operation reads 0; until the downloader takes its result (the next frame) the
    // item shows where the download ended, so that a bar at 100 % never jumps back to 0.
    if (DownloadOperation && DownloadOperation->isDone() && !DownloadOperation->IsDisposed())
        return DownloadOperation->IsDownloaded() ? 1.0f : 0.0f;
    if (DownloadOperation) return DownloadOperation->Progress();
    return m_State == DownloadState::Complete ? 1.0f : 0.0f;
}

void DownloadItem::RequestDownload(const std::string& downloadContext) {
    if (auto downloader = Owner()) {
        // Set before the request, so a listener told of the Queued state can already read it; it
        // stays set if the request is refused.
        DownloadContext = downloadContext;
        downloader->RequestDownload(shared_from_this());
    }
}

void DownloadItem::CancelDownload(bool forceReset) {
    if (auto downloader = Owner()) downloader->CancelDownload(shared_from_this(), forceReset);
}

void DownloadItem::RequestRefresh() {
    if (auto downloader = Owner()) downloader->RequestRefresh(shared_from_this());
}

void DownloadItem::CancelRefresh() {
    if (auto downloader = Owner()) downloader->CancelRefresh(shared_from_this());
}

void DownloadItem::RemoveDownload(float delay) {
    if (auto downloader = Owner()) downloader->RequestRemoval(shared_from_this(), delay);
}

void DownloadItem::NotifyDownloadStateChange(DownloadState state) {
    if (state == m_State) return;
    // Stored before the callback, so that a listener asking State() gets the new value.
    m_State = state;
    OnDownloadStateChange.Invoke(*this);
}

void DownloadItem::NotifyError(DownloadError error) {
    // Two refusals in a row with NoWifi call OnError once; ClearError in between makes the second
    // one count again.
    if (error == DownloadError::None || error == m_Error) return;
    m_Error = error;
    OnError.Invoke(*this);
}

void DownloadItem::NotifyRefreshStateChange() { OnRefreshStateChange.Invoke(*this); }

void DownloadItem::Dispose() {
    // Disposed before the pointer is dropped: a downloader routine may still hold the operation,
    // and it checks IsDisposed() when it resumes.
    if (RefreshOperation) RefreshOperation->Dispose();
    RefreshOperation.reset();
    if (DownloadOperation) DownloadOperation->Dispose();
    DownloadOperation.reset();
    if (RemoveOperation) RemoveOperation->Dispose();
    RemoveOperation.reset();
    if (m_Downloadable) m_Downloadable->Release();
}

} // namespace VumoContentDownloader::Internal
