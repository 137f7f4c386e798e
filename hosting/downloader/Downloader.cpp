// Downloader: the items, the queue and its loop, the network waits, one download, refresh and
// removal, and the refresh of all items.
//
// [SECTION] Items and the singleton
// [SECTION] Requests
// [SECTION] The download loop
// [SECTION] Refresh and removal
#include "hosting/downloader/Downloader.h"

#include "hosting/downloader/DownloaderAdaptor.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"

namespace VumoContentDownloader {

using Internal::DownloaderAdaptor;
using Internal::DownloadItem;

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterDownloader() { engine::TypeRegistry::Register<Downloader>(); }

namespace {

// One slot shared by Instance, ExistingInstance, OnDestroy and ResetForTesting; it is never
// deleted, so it does not depend on the order of static destruction.
engine::Ref<Downloader>& HeldDownloader() {
    static auto* held = new engine::Ref<Downloader>();
    return *held;
}

// The errors after which DownloadAll queues the item again. NoInternet and NoWifi are not among
// them: they come from a refused request or from the wait itself, not from a running download.
bool IsLost(DownloadError e) { return e == DownloadError::LostInternet || e == DownloadError::LostWifi; }

// Disposes an operation when the routine holding it ends, however it ends.
template <class Op>
struct DisposeAtEnd {
    std::shared_ptr<Op> op;
    ~DisposeAtEnd() {
        if (op) op->Dispose();
    }
};
} // namespace

// [SECTION] Items and the singleton -------------------------------------------------------------

engine::Ref<Downloader> Downloader::Instance() {
    // Checked before the slot, so that a call made during shutdown neither creates a new object
    // nor returns the old one.
    if (engine::Application::isQuitting()) return {};
    auto& held = HeldDownloader();
    if (!held) {
        auto go = engine::GameObject::Create("Downloader");
        engine::Object::DontDestroyOnLoad(go);
        held = go->AddComponent<Downloader>();
    }
    return held;
}

engine::Ref<Downloader> Downloader::ExistingInstance() { return HeldDownloader(); }

std::shared_ptr<IDownloadItem> Downloader::CreateDownloadItem(std::shared_ptr<IDownloadable> downloadable) {
    if (!downloadable) return nullptr;
    // Read first, because the downloadable is moved into the item below.
    std::string id = downloadable->Identifier();
    // The identifier decides: a second downloadable with a known one gets the existing item, and
    // the new downloadable is not used.
    if (auto it = m_DownloadItemsByIdentifier.find(id); it != m_DownloadItemsByIdentifier.end()) return it->second;
    auto item =
        std::make_shared<DownloadItem>(std::move(downloadable), engine::WeakRef<Downloader>(SelfRef<Downloader>()));
    m_DownloadItemsByIdentifier.emplace(id, item);
    // The map serves lookups and this list keeps creation order; both must receive every item.
    m_ItemsInOrder.push_back(item);
    return item;
}

std::shared_ptr<IDownloadItem> Downloader::GetDownloadItem(const std::string& identifier) const {
    auto it = m_DownloadItemsByIdentifier.find(identifier);
    return it == m_DownloadItemsByIdentifier.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<IDownloadItem>> Downloader::GetAllDownloadItems() const {
    return {m_ItemsInOrder.begin(), m_ItemsInOrder.end()};
}

std::vector<std::shared_ptr<IDownloadItem>> Downloader::QueuedItems() const {
    auto items = m_DownloadQueue.ToArray();
    return {items.begin(), items.end()};
}

std::shared_ptr<DownloadItem> Downloader::Find(const IDownloadItem& item) const {
    for (const auto& i : m_ItemsInOrder)
        if (i.get() == &item) return i;
    return nullptr;
}

// Requests made before this only fill the queue; the loop finds them on its first pass.
void Downloader::Start() { StartCoroutine(DownloadAll()); }

void Downloader::OnDestroy() {
    for (const auto& item : m_ItemsInOrder) item->Dispose();
    StopAllCoroutines();
    // After ResetForTesting the slot may hold a newer downloader, which the end of this one must
    // not clear.
    if (HeldDownloader().get() == this) HeldDownloader() = {};
}

void Downloader::ResetForTesting() { HeldDownloader() = {}; }

// [SECTION] Requests ------------------------------------------------------------------------------

void Downloader::RequestDownload(const std::shared_ptr<DownloadItem>& item) {
    // Only an Unknown item can be queued; a request for one that is queued, downloading,
    // refreshing, complete or being removed is dropped without an error.
    if (!item || item->State() != DownloadState::Unknown) return;
    // Disk space is tested before the network, so when both fail only the disk error is reported.
    // Either refusal leaves the item Unknown, ready for another request.
    if (DownloaderAdaptor::IsDiskSpaceInsufficient()) {
        item->NotifyError(DownloadError::InsufficientDiskSpace);
        return;
    }
    if (!DownloaderAdaptor::IsNetworkReachable()) {
        item->NotifyError(DownloaderAdaptor::DownloadViaWiFiOnly() ? DownloadError::NoWifi : DownloadError::NoInternet);
        return;
    }
    // Queued before the state is reported, so that a listener finds the item in QueuedItems() and
    // can cancel it at once.
    m_DownloadQueue.AddLast(item);
    item->NotifyDownloadStateChange(DownloadState::Queued);
}

void Downloader::CancelDownload(const std::shared_ptr<DownloadItem>& item, bool forceReset) {
    if (!item) return;
    // A complete item goes back to Unknown only with forceReset; the content itself is not removed
    // here.
    if (item->State() == DownloadState::Complete && !forceReset) return;
    // Disposing makes the waiting Download routine end through its IsDisposed() branch, without
    // reporting an error.
    if (item->DownloadOperation) item->DownloadOperation->Dispose();
    item->DownloadOperation.reset();
    m_DownloadQueue.Remove(item);
    // Kept before the change below overwrites it: the cancel event is for a running download only,
    // so cancelling a merely queued item raises just the state change.
    DownloadState noted = item->State();
    item->NotifyDownloadStateChange(DownloadState::Unknown);
    if (noted == DownloadState::Downloading) OnDownloaderDownloadCancel.Invoke(*item);
}

void Downloader::RequestRefresh(const std::shared_ptr<DownloadItem>& item) {
    if (!item) return;
    // In the other states no refresh starts, but the listeners still get a refresh notification,
    // so a caller waiting for one is answered.
    if (item->State() == DownloadState::Unknown || item->State() == DownloadState::Complete)
        StartCoroutine(Refresh(item));
    else item->NotifyRefreshStateChange();
}

void Downloader::CancelRefresh(const std::shared_ptr<DownloadItem>& item) {
    if (!item) return;
    if (item->RefreshOperation) item->RefreshOperation->Dispose();
    item->RefreshOperation.reset();
    // Refresh returns early once its operation is disposed, so the state has to be put back here
    // or the item would stay Refreshing.
    if (item->State() == DownloadState::Refreshing) item->NotifyDownloadStateChange(DownloadState::Unknown);
}

void Downloader::RequestRemoval(const std::shared_ptr<DownloadItem>& item, float delay) {
    if (!item || !item->IsRemovable() || item->State() != DownloadState::Complete) return;
    CancelRefresh(item);
    // Set before the delay begins, so that download and removal requests arriving meanwhile are
    // turned away by their state checks.
    item->NotifyDownloadStateChange(DownloadState::Removal);
    StartCoroutine(Remove(item, delay));
}

void Downloader::RefreshAllAfterDelay(float delay) {
    if (IsRefreshAllPending()) {
        DownloaderAdaptor::Log(engine::LogType::Error,
                               "[Downloader] RefreshAllDownloadItemsAfterDelay-> Refresh already in progress.");
        return;
    }
    m_RefreshAllDownloadItemsRoutine = StartCoroutine(RefreshAll(delay));
}

engine::Routine Downloader::RefreshAll(float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    // Walks a copy of the item list, so a listener may create items during the loop; those are not
    // part of this round.
    for (const auto& item : GetAllDownloadItems()) item->RequestRefresh();
    m_RefreshAllDownloadItemsRoutine = {};
}

// [SECTION] The download loop ---------------------------------------------------------------------

void Downloader::NotifyAll(DownloadState state, DownloadError error) {
    // Iterates over a copy, because a listener may cancel an item and so change the queue. The
    // error goes out before the state, so that a state listener can read it.
    for (const auto& item : m_DownloadQueue.ToArray()) {
        if (error != DownloadError::None) item->NotifyError(error);
        item->NotifyDownloadStateChange(state);
    }
}

void Downloader::NotifyAndDequeueAll(DownloadState state, DownloadError error) {
    NotifyAll(state, error);
    m_DownloadQueue.Clear();
}

engine::Routine Downloader::DownloadAll() {
    for (;;) {
        while (m_DownloadQueue.IsEmpty()) co_await engine::NextFrame();
        // A batch.
        m_DownloadError = DownloadError::None;
        co_await WaitForInternetConnection(InternetConnectionCheckDelay);
        while (!m_DownloadQueue.IsEmpty()) {
            // The wait can return with an error still set, when no reachability operation could be
            // made; this pass then starts nothing and the error is cleared below.
            if (m_DownloadError == DownloadError::None) {
                // Taken out of the queue while it downloads; the local pointer is what lets it be
                // put back.
                auto item = m_DownloadQueue.RemoveFirst();
                co_await Download(item);
                if (IsLost(m_DownloadError)) {
                    // Back to the front, so the interrupted item goes first once the network
                    // returns. With A interrupted and B, C waiting, the order is again A, B, C.
                    // Download left A Unknown, hence the change to Queued.
                    m_DownloadQueue.AddFirst(item);
                    item->NotifyDownloadStateChange(DownloadState::Queued);
                }
            }
            if (m_DownloadError == DownloadError::RunOutOfDiskSpace) {
                // The failed item has already reported this error itself; the items still waiting
                // get it here and leave the queue, since they would need the same disk.
                NotifyAndDequeueAll(DownloadState::Unknown, DownloadError::RunOutOfDiskSpace);
                m_DownloadError = DownloadError::None;
            } else if (IsLost(m_DownloadError)) {
                // A reachable network sets the batch error back to None, which lets the next pass
                // take an item again.
                co_await WaitForInternetConnection(InternetConnectionCheckDelay);
            } else if (m_DownloadError != DownloadError::None) {
                // Another failure (or a network wait that could not be made): the failed item has
                // reported its error and is Unknown; the rest of the queue goes on.
                m_DownloadError = DownloadError::None;
            }
            co_await engine::NextFrame();
        }
        co_await engine::NextFrame();
    }
}

engine::Routine Downloader::WaitForInternetConnection(float delay) {
    while (!m_DownloadQueue.IsEmpty()) {
        auto op = DownloaderAdaptor::CreateDownloadReachabilityOperation(SelfRef<engine::Component>());
        if (!op) {
            DownloaderAdaptor::Log(engine::LogType::Error, "Could not create DownloadReachabilityYieldInstruction");
            // Not again before the next check would have come.
            co_await engine::WaitForSecondsRealtime(delay);
            co_return;
        }
        co_await op;
        // Cancels during the await can empty the queue, and then there is nothing left to wait
        // for.
        if (m_DownloadQueue.IsEmpty()) {
            op->Dispose();
            co_return;
        }
        if (op->IsDownloadReachable()) {
            m_DownloadError = DownloadError::None;
            op->Dispose();
            co_return;
        }
        // Reported once per outage: the first failed check sets the batch error and later checks
        // find it set. After LostInternet or LostWifi it is set already, so the wait stays silent.
        if (m_DownloadError == DownloadError::None) {
            DownloadError error =
                DownloaderAdaptor::DownloadViaWiFiOnly() ? DownloadError::NoWifi : DownloadError::NoInternet;
            m_DownloadError = error;
            // The items are Queued already, so in effect only the error is reported.
            NotifyAll(DownloadState::Queued, error);
            // Tested again because a listener called by NotifyAll may have cancelled the last
            // item; GetFirst() would then give a null pointer.
            if (!OnDownloaderDownloadError.Empty() && !m_DownloadQueue.IsEmpty()) {
                ErrorInfo info{{"Error", ToString(error)}, {"Error Message", NoInternetErrorMessage}};
                OnDownloaderDownloadError.Invoke(error, info, *m_DownloadQueue.GetFirst());
            }
        }
        op->Dispose();
        co_await engine::WaitForSecondsRealtime(delay);
    }
}

engine::Routine Downloader::Download(std::shared_ptr<DownloadItem> item) {
    OnDownloaderDownloadStart.Invoke(*item);
    if (item->DownloadOperation) item->DownloadOperation->Dispose();
    item->DownloadOperation.reset();
    auto op = item->Downloadable()->CreateDownloadOperation(SelfRef<engine::Component>());
    // Covers the early returns and the destruction of a suspended routine, as when the downloader
    // stops its coroutines.
    DisposeAtEnd<IDownloadOperation> guard{op};
    // Published on the item before the state change, so that DownloadProgress and CancelDownload
    // reach the running operation.
    item->DownloadOperation = op;
    item->NotifyDownloadStateChange(DownloadState::Downloading);
    if (op) co_await op;
    if (!op || op->IsDisposed()) {
        OnDownloaderDownloadFinish.Invoke(*item, false);
        co_return;
    }
    DownloadError error = op->GetDownloadError();
    if (error == DownloadError::None) {
        // Gives up a hold left from earlier before taking the one that goes with the finished
        // download.
        item->Downloadable()->Release();
        item->Downloadable()->Retain();
    }
    op->Dispose();
    // Cleared only if it is still this operation, so that a newer one stored on the item is left
    // alone.
    if (item->DownloadOperation == op) item->DownloadOperation.reset();
    if (error != DownloadError::None) {
        ErrorInfo info;
        op->GetErrorInfoDictionary(info);
        // This is how the failure reaches DownloadAll, which reads the batch error after the await
        // and chooses between emptying the queue, waiting and going on.
        m_DownloadError = error;
        item->NotifyError(error);
        item->NotifyDownloadStateChange(DownloadState::Unknown);
        OnDownloaderDownloadError.Invoke(error, info, *item);
        OnDownloaderDownloadFinish.Invoke(*item, false);
        co_return;
    }
    item->NotifyDownloadStateChange(DownloadState::Complete);
    OnDownloaderDownloadFinish.Invoke(*item, true);
}

// [SECTION] Refresh and removal -------------------------------------------------------------------

engine::Routine Downloader::Refresh(std::shared_ptr<DownloadItem> item) {
    if (item->RefreshOperation) item->RefreshOperation->Dispose();
    item->RefreshOperation.reset();
    auto op = item->Downloadable()->CreateRefreshOperation(SelfRef<engine::Component>());
    if (!op) co_return;
    item->RefreshOperation = op;
    item->NotifyDownloadStateChange(DownloadState::Refreshing);
    co_await op;
    // CancelRefresh or the item's Dispose ended it; the result is not to be applied over whatever
    // state the item has now.
    if (op->IsDisposed()) co_return;
    item->NotifyDownloadStateChange(op->IsDownloaded() ? DownloadState::Complete : DownloadState::Unknown);
    item->SetIsRemovable(op->IsRemovable());
    // The hold follows the result: content found on the device is retained, missing content
    // released. The state is read again because a listener may have changed it just above.
    if (item->State() == DownloadState::Unknown) item->Downloadable()->Release();
    else if (item->State() == DownloadState::Complete) item->Downloadable()->Retain();
    op->Dispose();
    if (item->RefreshOperation == op) item->RefreshOperation.reset();
    // Sent last, when state, removability and the hold are settled and the operation is gone.
    item->NotifyRefreshStateChange();
}

engine::Routine Downloader::Remove(std::shared_ptr<DownloadItem> item, float delay) {
    // The item already reads Removal during this wait; the remove operation is made only
    // afterwards.
    co_await engine::WaitForSecondsRealtime(delay);
    auto op = item->Downloadable()->CreateRemoveOperation(SelfRef<engine::Component>());
    if (!op) co_return;
    item->RemoveOperation = op;
    co_await op;
    if (op->IsDisposed()) co_return;
    item->Downloadable()->Release();
    op->Dispose();
    if (item->RemoveOperation == op) item->RemoveOperation.reset();
    // Last, because Unknown opens the item to new downloads: a listener may request one right
    // here, with the old hold and operation already dropped.
    item->NotifyDownloadStateChange(DownloadState::Unknown);
}

} // namespace VumoContentDownloader
