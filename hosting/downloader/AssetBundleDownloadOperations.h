// The asset-bundle side of the content downloader: a game is downloadable as its list of asset
// bundles (resource bundle, then scene bundle). Refreshing asks the asset-bundle layer whether
// they are on the device; downloading fetches them one after the other through shared download
// references, stopping at the first that fails and naming it; removing clears every cached
// version of each from the engine's download cache, one bundle per frame.
//
// Each operation runs on the host it is made with (the downloader); made without one it is done
// at once and logs that no host was passed.
#pragma once

#include "hosting/Export.h"

#include "hosting/downloader/AssetBundleDownloadReference.h"
#include "hosting/downloader/IDownloadable.h"
#include "hosting/project/ProgressReport.h"

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace VumoContentDownloader::Internal::AssetBundles {

// The progress of one bundle's reference (0 without one; a failure's -1 counts as 0).
class DownloadAssetBundleProgressReportItem : public ProgressReportItem {
public:
    explicit DownloadAssetBundleProgressReportItem(std::shared_ptr<AssetBundleDownloadReference> reference)
        : Reference(std::move(reference)) {}
    float Progress() const override { return Reference ? Reference->progress() : 0.0f; }
    std::shared_ptr<AssetBundleDownloadReference> Reference;
};

// Shared by the three operations: the host, the routine, done and disposed.
class AssetBundlesOperationBase {
protected:
    bool Begin(const engine::Ref<engine::Component>& host, const char* kind);
    void Run(engine::Routine routine);
    // Stops a running routine; false (logged) when its host is gone.
    bool StopRoutine(const char* kind);
    void Complete();

    bool m_IsDisposed = false;
    bool m_IsDone = false;
    engine::Ref<engine::Component> m_Host;
    engine::Coroutine m_Routine;
};

class AssetBundlesRefreshOperation final : public IRefreshOperation,
                                           private AssetBundlesOperationBase,
                                           public std::enable_shared_from_this<AssetBundlesRefreshOperation> {
public:
    static std::shared_ptr<AssetBundlesRefreshOperation> Create(std::vector<std::string> names,
                                                                const engine::Ref<engine::Component>& host);
    bool keepWaiting() const override { return !m_IsDone; }
    bool IsDisposed() const override { return m_IsDisposed; }
    bool IsRemovable() const override { return m_IsRemovable; }
    bool IsDownloaded() const override { return m_IsDownloaded; }
    void Dispose() override;

private:
    static engine::Routine Refresh(std::shared_ptr<AssetBundlesRefreshOperation> self, std::vector<std::string> names);
    bool m_IsRemovable = false, m_IsDownloaded = false;
};

class HOSTING_API AssetBundlesDownloadOperation final
    : public IDownloadOperation,
      private AssetBundlesOperationBase,
      public std::enable_shared_from_this<AssetBundlesDownloadOperation> {
public:
    static std::shared_ptr<AssetBundlesDownloadOperation> Create(std::vector<std::string> names,
                                                                 const engine::Ref<engine::Component>& host);
    bool keepWaiting() const override { return !m_IsDone; }
    bool IsDisposed() const override { return m_IsDisposed; }
    float Progress() const override { return m_ProgressReport ? m_ProgressReport->TotalProgress() : 0.0f; }
    DownloadError GetDownloadError() const override { return m_DownloadError; }
    bool IsDownloaded() const override { return m_IsDownloaded; }
    ErrorInfo& GetErrorInfoDictionary(ErrorInfo& info) const override;
    void Dispose() override;

    const std::string& DownloadErrorMessage() const { return m_DownloadErrorMessage; }
    const std::string& DownloadErrorAssetBundleName() const { return m_DownloadErrorAssetBundleName; }
    const std::string& DownloadErrorAdaptorType() const { return m_DownloadErrorAdaptorType; }
    // The references the operation holds.
    size_t HeldReferenceCount() const { return m_AssetBundles.size(); }

    // The kind of a reference's error text: the bundle layer's low-disk error, a missing network
    // (by that text or by the network being gone at this moment), or anything else.
    static DownloadError GetContentDownloadErrorFromString(const std::string& error);

private:
    static engine::Routine Download(std::shared_ptr<AssetBundlesDownloadOperation> self,
                                    std::vector<std::string> names);
    void ReleaseAll();
    void Finish();

    bool m_IsDownloaded = false;
    DownloadError m_DownloadError = DownloadError::None;
    std::unique_ptr<ProgressReport> m_ProgressReport;
    std::string m_DownloadErrorMessage, m_DownloadErrorAssetBundleName, m_DownloadErrorAdaptorType;
    std::vector<std::shared_ptr<AssetBundleDownloadReference>> m_AssetBundles;
};

class AssetBundlesRemoveOperation final : public IRemoveOperation,
                                          private AssetBundlesOperationBase,
                                          public std::enable_shared_from_this<AssetBundlesRemoveOperation> {
public:
    static std::shared_ptr<AssetBundlesRemoveOperation> Create(std::vector<std::string> names,
                                                               const engine::Ref<engine::Component>& host);
    bool keepWaiting() const override { return !m_IsDone; }
    bool IsDisposed() const override { return m_IsDisposed; }
    void Dispose() override;

private:
    static engine::Routine Remove(std::shared_ptr<AssetBundlesRemoveOperation> self, std::vector<std::string> names);
};

// A game as a list of asset bundles, held while its content counts as downloaded.
class HOSTING_API AssetBundleDownloadable final : public IDownloadable {
public:
    AssetBundleDownloadable(std::string identifier, std::vector<std::string> assetBundleNames)
        : AssetBundleNames(std::move(assetBundleNames)), m_Identifier(std::move(identifier)) {}

    std::string Identifier() const override { return m_Identifier; }
    // One hold per bundle: names already held are skipped.
    void Retain() override;
    void Release() override;
    std::shared_ptr<IRefreshOperation> CreateRefreshOperation(const engine::Ref<engine::Component>& host) override;
    std::shared_ptr<IDownloadOperation> CreateDownloadOperation(const engine::Ref<engine::Component>& host) override;
    std::shared_ptr<IRemoveOperation> CreateRemoveOperation(const engine::Ref<engine::Component>& host) override;
    // The catalogue sizes of the named bundles in megabytes, rounded up.
    int GetDownloadSize() const override;
    std::int64_t GetDownloadSizeInBytes() const override;

    const std::vector<std::shared_ptr<AssetBundleDownloadReference>>& HeldReferences() const { return m_AssetBundles; }

    std::vector<std::string> AssetBundleNames;

private:
    std::string m_Identifier;
    std::vector<std::shared_ptr<AssetBundleDownloadReference>> m_AssetBundles;
};

} // namespace VumoContentDownloader::Internal::AssetBundles
