// The asset-bundle refresh, download and remove operations, and the downloadable.
#include "hosting/downloader/AssetBundleDownloadOperations.h"

#include "hosting/downloader/DownloaderAdaptor.h"

#include "framework/core/AssetBundles/AssetBundleAdaptorError.h"
#include "framework/core/AssetBundles/AssetBundleMap.h"
#include "framework/core/AssetBundles/LowDiskSpaceAssetBundleAdaptor.h"
#include "framework/core/AssetBundles/RefreshAssetBundlesOperation.h"

#include "engine/core/Debug.h"
#include "engine/io/BundleCache.h"

#include <cmath>

namespace VumoContentDownloader::Internal::AssetBundles {

// Base ---------------------------------------------------------------------------------------------

bool AssetBundlesOperationBase::Begin(const engine::Ref<engine::Component>& host, const char* kind) {
    // Returning false keeps Create from calling Run, which would dereference the null host. No
    // result is set, so a download made this way reports IsDownloaded false together with
    // DownloadError::None.
    if (!host) {
        DownloaderAdaptor::Log(engine::LogType::Error, std::string("[") + kind + "] No host component was passed.");
        m_IsDone = true;
        return false;
    }
    m_Host = host;
    return true;
}

void AssetBundlesOperationBase::Run(engine::Routine routine) {
    m_Routine = m_Host->StartCoroutine(std::move(routine));
    // A routine that never suspends, such as Remove with an empty name list, has already called
    // Complete by the time StartCoroutine returns. The assignment above then put a finished handle
    // back, so it is cleared again.
    if (m_IsDone) m_Routine = {}; // finished inside the start
}

bool AssetBundlesOperationBase::StopRoutine(const char* kind) {
    // A routine that has ended, or was never started, counts as stopped. When the host is gone,
    // the handle and m_IsDone stay as they are, and the callers leave the operation incomplete.
    if (!m_Routine.IsRunning()) return true;
    if (!m_Host) {
        DownloaderAdaptor::Log(engine::LogType::Error,
                               std::string("[") + kind + "] Could not stop the routine: its host is gone.");
        return false;
    }
    m_Host->StopCoroutine(m_Routine);
    m_Routine = {};
    return true;
}

// Reached from the end of a routine and from a Dispose that stopped one. Setting m_IsDone ends
// keepWaiting, so the routines store their results before calling this.
void AssetBundlesOperationBase::Complete() {
    m_Host = {};
    m_Routine = {};
    m_IsDone = true;
}

// Refresh ------------------------------------------------------------------------------------------

std::shared_ptr<AssetBundlesRefreshOperation> AssetBundlesRefreshOperation::Create(
    std::vector<std::string> names, const engine::Ref<engine::Component>& host) {
    auto op = std::shared_ptr<AssetBundlesRefreshOperation>(new AssetBundlesRefreshOperation());
    // The routine takes the operation as a shared pointer by value, so the operation stays alive
    // while the routine exists, even if the caller drops its own pointer.
    if (op->Begin(host, "AssetBundlesRefreshOperation")) op->Run(Refresh(op, std::move(names)));
    return op;
}

engine::Routine AssetBundlesRefreshOperation::Refresh(std::shared_ptr<AssetBundlesRefreshOperation> self,
                                                      std::vector<std::string> names) {
    using VumoCore::AssetBundles::RefreshAssetBundlesOperation;
    auto refresh = RefreshAssetBundlesOperation::Create(self->m_Host, names);
    co_await refresh;
    self->m_IsRemovable = refresh->HasRemovableAssetBundles();
    // Both conditions are needed: a refresh that ended in another state leaves this false even
    // when it lists nothing to download.
    self->m_IsDownloaded =
        refresh->AssetBundleOperationState() == RefreshAssetBundlesOperation::OperationState::Complete &&
        !refresh->HasAssetBundlesToDownload();
    self->Complete();
}

void AssetBundlesRefreshOperation::Dispose() {
    // The flag is set even when the routine has finished or cannot be stopped, so IsDisposed does
    // not imply that keepWaiting is false. A refresh stopped early keeps both results false.
    m_IsDisposed = true;
    if (!m_Routine.IsRunning()) return;
    if (StopRoutine("AssetBundlesRefreshOperation")) Complete();
}

// Download -----------------------------------------------------------------------------------------

std::shared_ptr<AssetBundlesDownloadOperation> AssetBundlesDownloadOperation::Create(
    std::vector<std::string> names, const engine::Ref<engine::Component>& host) {
    auto op = std::shared_ptr<AssetBundlesDownloadOperation>(new AssetBundlesDownloadOperation());
    if (op->Begin(host, "AssetBundlesDownloadOperation")) {
        // The report must exist before Run, because Download dereferences it in its first step,
        // which may execute inside the start.
        op->m_ProgressReport = std::make_unique<ProgressReport>();
        op->Run(Download(op, std::move(names)));
    }
    return op;
}

DownloadError AssetBundlesDownloadOperation::GetContentDownloadErrorFromString(const std::string& error) {
    using namespace VumoCore::AssetBundles;
    // Disk space is tested first, so a full disk is reported as such even while offline. After
    // that an unreachable network outweighs the text: an unrelated error while offline gives
    // LostWifi if downloads are limited to WiFi, otherwise LostInternet.
    if (error == LowDiskSpaceAssetBundleAdaptor::LowDiskSpaceError) return DownloadError::RunOutOfDiskSpace;
    if (error == AssetBundleAdaptorError::NoInternet || !DownloaderAdaptor::IsNetworkReachable())
        return DownloaderAdaptor::DownloadViaWiFiOnly() ? DownloadError::LostWifi : DownloadError::LostInternet;
    return DownloadError::UnknownError;
}

engine::Routine AssetBundlesDownloadOperation::Download(std::shared_ptr<AssetBundlesDownloadOperation> self,
                                                        std::vector<std::string> names) {
    auto& report = *self->m_ProgressReport;
    report.Reset();
    report.Count = static_cast<int>(names.size());
    report.Index = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        DownloaderAdaptor::Log(engine::LogType::Log,
                               "AssetBundleDownloader-> Finding or creating reference to asset bundle: " + name);
        auto reference = AssetBundleDownloadReference::FindOrCreateReference(name);
        // The lookup's own hold lasts only a frame, so the operation takes one for itself and
        // records it for ReleaseAll. A name listed twice is retained twice and recorded twice,
        // which keeps the releases balanced.
        reference->Retain();
        self->m_AssetBundles.push_back(reference);
        // Index and Item change together before the wait, so the report points at the bundle being
        // fetched rather than the previous one.
        report.Index = static_cast<int>(i);
        report.Item = std::make_shared<DownloadAssetBundleProgressReportItem>(reference);
        co_await reference;
        DownloaderAdaptor::Log(engine::LogType::Log,
                               "AssetBundleDownloader-> Completed finding or creating reference to asset bundle: " +
                                   name);
        if (!reference->error().empty()) {
            DownloaderAdaptor::Log(engine::LogType::Error, reference->error());
            // The details are copied because the reference clears its error text when it is
            // disposed. With three names and a failure in the second, the third is never
            // requested, while the first two stay held until Dispose.
            self->m_DownloadError = GetContentDownloadErrorFromString(reference->error());
            self->m_DownloadErrorAssetBundleName = reference->assetBundleName();
            self->m_DownloadErrorAdaptorType = VumoCore::AssetBundles::ToString(reference->errorAdaptorType());
            self->m_DownloadErrorMessage = reference->error();
            self->Finish();
            co_return;
        }
    }
    self->m_IsDownloaded = true;
    self->Finish();
}

void AssetBundlesDownloadOperation::Finish() {
    Complete();
    if (m_ProgressReport) m_ProgressReport->Reset();
}

ErrorInfo& AssetBundlesDownloadOperation::GetErrorInfoDictionary(ErrorInfo& info) const {
    // The entries are written whether or not anything failed; without a failure they carry
    // DownloadError::None and empty texts. The caller's own object is returned.
    info.emplace("Error", ToString(m_DownloadError));
    info.emplace("Asset Bundle Name", m_DownloadErrorAssetBundleName);
    info.emplace("Adaptor Type", m_DownloadErrorAdaptorType);
    info.emplace("Error Message", m_DownloadErrorMessage);
    return info;
}

void AssetBundlesDownloadOperation::ReleaseAll() {
    // The list is emptied before any release runs, so a second call finds nothing and no hold is
    // given back twice.
    auto held = std::move(m_AssetBundles);
    m_AssetBundles.clear();
    for (auto& ref : held) ref->Release();
}

void AssetBundlesDownloadOperation::Dispose() {
    m_IsDisposed = true;
    if (m_Routine.IsRunning()) {
        // If the routine cannot be stopped, the holds are kept, since it may still be waiting on
        // one of these references.
        if (!StopRoutine("AssetBundlesDownloadOperation")) return;
        // Giving up the hold is what cancels the transfer. Once the lookup holds have expired, an
        // unshared fetch counts 2, its routine and this operation; the release leaves 1, and the
        // reference stops itself.
        ReleaseAll();
        Finish();
        return;
    }
    ReleaseAll();
}

// Remove -------------------------------------------------------------------------------------------

std::shared_ptr<AssetBundlesRemoveOperation> AssetBundlesRemoveOperation::Create(
    std::vector<std::string> names, const engine::Ref<engine::Component>& host) {
    auto op = std::shared_ptr<AssetBundlesRemoveOperation>(new AssetBundlesRemoveOperation());
    if (op->Begin(host, "AssetBundlesRemoveOperation")) op->Run(Remove(op, std::move(names)));
    return op;
}

engine::Routine AssetBundlesRemoveOperation::Remove(std::shared_ptr<AssetBundlesRemoveOperation> self,
                                                    std::vector<std::string> names) {
    for (const std::string& name : names) {
        DownloaderAdaptor::Log(engine::LogType::Log, "AssetBundleDownloader-> Removing asset bundle: " + name);
        // A failed removal is only logged and the loop goes on, so a finished operation does not
        // prove that every cached version is gone.
        if (!engine::BundleCache::ClearAllCachedVersions(name))
            DownloaderAdaptor::Log(engine::LogType::Warning,
                                   "AssetBundleDownloader-> Could not remove every cached version of " + name);
        co_await engine::NextFrame();
    }
    self->Complete();
}

void AssetBundlesRemoveOperation::Dispose() {
    m_IsDisposed = true;
    if (!m_Routine.IsRunning()) return;
    // Stopping early leaves the remaining bundles in the cache; those already cleared are not
    // restored.
    if (StopRoutine("AssetBundlesRemoveOperation")) Complete();
}

// Downloadable -------------------------------------------------------------------------------------

void AssetBundleDownloadable::Retain() {
    for (const std::string& name : AssetBundleNames) {
        // An empty name would make FindOrCreateReference throw.
        if (name.empty()) continue;
        bool held = false;
        // The check covers both a repeated Retain and a name listed twice: a list of "a", "a"
        // takes one hold. A name not yet registered starts fetching here.
        for (const auto& ref : m_AssetBundles) held = held || ref->assetBundleName() == name;
        if (held) continue;
        auto ref = AssetBundleDownloadReference::FindOrCreateReference(name);
        m_AssetBundles.push_back(ref);
        ref->Retain();
    }
}

void AssetBundleDownloadable::Release() {
    auto held = std::move(m_AssetBundles);
    m_AssetBundles.clear();
    for (auto& ref : held) ref->Release();
}

std::shared_ptr<IRefreshOperation> AssetBundleDownloadable::CreateRefreshOperation(
    const engine::Ref<engine::Component>& host) {
    // Create takes the names by value, so later changes to the public AssetBundleNames do not
    // reach an operation already made.
    return AssetBundlesRefreshOperation::Create(AssetBundleNames, host);
}

std::shared_ptr<IDownloadOperation> AssetBundleDownloadable::CreateDownloadOperation(
    const engine::Ref<engine::Component>& host) {
    return AssetBundlesDownloadOperation::Create(AssetBundleNames, host);
}

std::shared_ptr<IRemoveOperation> AssetBundleDownloadable::CreateRemoveOperation(
    const engine::Ref<engine::Component>& host) {
    return AssetBundlesRemoveOperation::Create(AssetBundleNames, host);
}

std::int64_t AssetBundleDownloadable::GetDownloadSizeInBytes() const {
    std::int64_t bytes = 0;
    for (const std::string& name : AssetBundleNames) {
        // A bundle the catalogue does not know (size -1) adds nothing.
        const std::int64_t size =
            name.empty() ? 0 : VumoCore::AssetBundles::AssetBundleMap::Instance().GetFileSize(name);
        // Unlike Retain, this does not skip repeats: a name listed twice is counted twice.
        if (size > 0) bytes += size;
    }
    return bytes;
}

int AssetBundleDownloadable::GetDownloadSize() const {
    // Dividing as double keeps the fraction for ceil: 1048576 bytes give 1, 1048577 give 2, and 0
    // stays 0.
    return static_cast<int>(std::ceil(static_cast<double>(GetDownloadSizeInBytes()) / 1024.0 / 1024.0));
}

} // namespace VumoContentDownloader::Internal::AssetBundles
