// Downloader: keeps one download item per downloadable and moves each through refresh, download
// and removal. Downloads run strictly one at a time from a queue (DownloadAll, a routine for the
// downloader's whole life); refreshes and removals run beside them. Before each batch, and again
// after a connection was lost, the loop waits until the app's reachability test passes, checking
// every half second (real time, so that a game's time scale never holds a download up). Every
// wait polls at most once per frame: nothing here spins.
//
// A component of the persistent object "Downloader", made on first use; destroying it disposes
// every item and stops every routine. Main thread only.
#pragma once

#include "hosting/Export.h"

#include "hosting/downloader/DownloadItem.h"
#include "hosting/downloader/DownloadQueue.h"
#include "hosting/downloader/IDownloader.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VumoContentDownloader {

class HOSTING_API Downloader : public engine::Component, public IDownloader {
public:
    static constexpr const char* NoInternetErrorMessage = "Internet is not reachable.";
    static constexpr float InternetConnectionCheckDelay = 0.5f;

    // Null once the app quits.
    static engine::Ref<Downloader> Instance();
    // Never creates one.
    static engine::Ref<Downloader> ExistingInstance();

    std::shared_ptr<IDownloadItem> CreateDownloadItem(std::shared_ptr<IDownloadable> downloadable) override;
    std::shared_ptr<IDownloadItem> GetDownloadItem(const std::string& identifier) const override;
    std::vector<std::shared_ptr<IDownloadItem>> GetAllDownloadItems() const override;
    // Refreshes every item after `delay` seconds; refused (logged) while one is pending.
    void RefreshAllAfterDelay(float delay) override;

    // The item requests (through DownloadItem).
    void RequestDownload(const std::shared_ptr<Internal::DownloadItem>& item);
    void CancelDownload(const std::shared_ptr<Internal::DownloadItem>& item, bool forceReset);
    void RequestRefresh(const std::shared_ptr<Internal::DownloadItem>& item);
    void CancelRefresh(const std::shared_ptr<Internal::DownloadItem>& item);
    void RequestRemoval(const std::shared_ptr<Internal::DownloadItem>& item, float delay);

    // The error of the running batch.
    DownloadError BatchError() const { return m_DownloadError; }
    // The queued items in order (the downloading one is not among them).
    std::vector<std::shared_ptr<IDownloadItem>> QueuedItems() const;
    bool IsRefreshAllPending() const { return m_RefreshAllDownloadItemsRoutine.IsRunning(); }

    void Start() override;
    void OnDestroy() override;

    static void ResetForTesting();

private:
    engine::Routine DownloadAll();
    engine::Routine WaitForInternetConnection(float delay);
    engine::Routine Download(std::shared_ptr<Internal::DownloadItem> item);
    engine::Routine Refresh(std::shared_ptr<Internal::DownloadItem> item);
    engine::Routine Remove(std::shared_ptr<Internal::DownloadItem> item, float delay);
    engine::Routine RefreshAll(float delay);
    void NotifyAll(DownloadState state, DownloadError error);
    void NotifyAndDequeueAll(DownloadState state, DownloadError error);
    std::shared_ptr<Internal::DownloadItem> Find(const IDownloadItem& item) const;

    Internal::DownloadQueue<std::shared_ptr<Internal::DownloadItem>> m_DownloadQueue;
    std::map<std::string, std::shared_ptr<Internal::DownloadItem>> m_DownloadItemsByIdentifier;
    std::vector<std::shared_ptr<Internal::DownloadItem>> m_ItemsInOrder;
    DownloadError m_DownloadError = DownloadError::None;
    engine::Coroutine m_RefreshAllDownloadItemsRoutine;
};

} // namespace VumoContentDownloader
