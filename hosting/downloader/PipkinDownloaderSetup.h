// The app's binding of the content downloader: the adaptor (the app's debug context, the Wi-Fi-only
// setting, its reachability test), the registration of every game of this build as a downloadable
// of its resource and scene bundles, a refresh of all of them five seconds later, the lookup of a
// game's download item, and the developer-only mock settings.
#pragma once

#include "hosting/Export.h"

#include "hosting/downloader/IDownloader.h"
#include "hosting/downloader/IDownloaderAdaptor.h"
#include "hosting/project/ContentInfo.h"
#include "hosting/project/DownloadReachabilityYieldInstruction.h"

#include "engine/core/Component.h"

#include <memory>

namespace PipkinBundle::App::ContentDownloader {

class HOSTING_API PipkinDownloaderSetup {
public:
    // Runs once before the first scene loads: installs the adaptor factory, moves the games to the
    // asset host when one is set, registers the games and schedules the refresh.
    static void OnLoad();
    static void InitializeDownloader();
    static void AddContentToDownloader();
    // The resource and scene bundles of every game of this build.
    static std::vector<std::string> AllContentAssetBundleNames();
};

class PipkinDownloadReachabilityOperation final : public PipkinApp::Content::DownloadReachabilityYieldInstruction {
public:
    using DownloadReachabilityYieldInstruction::DownloadReachabilityYieldInstruction;
};

class PipkinDownloaderAdaptor final : public VumoContentDownloader::IDownloaderAdaptor {
public:
    engine::Ref<engine::GameObject> DebugContext() override;
    bool DownloadViaWiFiOnly() override;
    std::shared_ptr<VumoContentDownloader::IDownloadReachabilityOperation> CreateDownloadReachabilityYieldInstruction(
        const engine::Ref<engine::Component>& host) override;
};

class IDownloaderExtensions {
public:
    // The item of the game's submodule name; null when the game was not registered.
    static std::shared_ptr<VumoContentDownloader::IDownloadItem> GetDownloadItem(
        const VumoContentDownloader::IDownloader& downloader, const PipkinApp::Content::ContentInfo& contentInfo);
};

} // namespace PipkinBundle::App::ContentDownloader

namespace VumoContentDownloader::Internal::Mock {

// Developer settings of the downloader; in this build nothing reads them and mocking stays off.
class HOSTING_API DownloaderMockUtil {
public:
    static bool IsMockingEnabled() { return false; }
    static void SetIsMockingEnabled(bool value);
    static int DownloadTime();
    static void SetDownloadTime(int seconds);
    static bool IsDownloadReachable();
    static void SetIsDownloadReachable(bool value);
    static bool IsDownloadViaWifiOnly();
    static void SetIsDownloadViaWifiOnly(bool value);
    static bool IsDiskSpaceInsufficient();
    static void SetIsDiskSpaceInsufficient(bool value);
    static void ToggleIsMockingEnabled() { SetIsMockingEnabled(!IsMockingEnabled()); }
    static void SetDownloadTime5() { SetDownloadTime(5); }
    static void SetDownloadTime20() { SetDownloadTime(20); }
};

} // namespace VumoContentDownloader::Internal::Mock

namespace VumoContentDownloader::Internal {
// The downloader's developer page: in developer mode, a window of the developer overlay lists
// every download item with its state, error, progress and size, with its requests beside it
// (download, cancel, refresh, remove). The component itself carries no behaviour.
class HOSTING_API DownloaderDevUI : public engine::Component {
public:
    // Adds the page once developer mode is on; returns the page's id, -1 when it is off.
    static int AddDeveloperPage();
};
} // namespace VumoContentDownloader::Internal
