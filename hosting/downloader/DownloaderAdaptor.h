// DownloaderAdaptor: the downloader's door to the app's adaptor and to the device: the adaptor
// made by the app's factory on first use, the debug context, the Wi-Fi-only setting, whether the
// network allows downloading now, and whether the disk is too low (the low-disk check installed
// in the asset-bundle layer).
#pragma once

#include "hosting/Export.h"

#include "hosting/downloader/IDownloaderAdaptor.h"

#include "engine/core/Debug.h"

#include <functional>
#include <memory>
#include <string_view>

namespace VumoContentDownloader::Internal {

class HOSTING_API DownloaderAdaptor {
public:
    using Factory = std::function<std::shared_ptr<IDownloaderAdaptor>()>;

    // The app's factory; while unset there is no adaptor (and each use tries again).
    static Factory& CreateAdaptorImpl();
    static std::shared_ptr<IDownloaderAdaptor> Adaptor();

    // The adaptor's context, else DefaultDebugContext.
    static engine::Ref<engine::GameObject> DebugContext();
    // The console group "Downloader", made on first use and again when destroyed.
    static engine::Ref<engine::GameObject> DefaultDebugContext();
    // Runs once after the first scene has loaded.
    static void Init();

    // False without an adaptor.
    static bool DownloadViaWiFiOnly();
    // False with no network, and with carrier data only while downloads are Wi-Fi only.
    static bool IsNetworkReachable();
    // The asset-bundle layer's low-disk check; false while none is installed.
    static bool IsDiskSpaceInsufficient();
    // A line of the downloader's log, filed under its debug context.
    static void Log(engine::LogType type, std::string_view message);

    // Null without an adaptor.
    static std::shared_ptr<IDownloadReachabilityOperation> CreateDownloadReachabilityOperation(
        const engine::Ref<engine::Component>& host);

    static void ResetForTesting();
};

} // namespace VumoContentDownloader::Internal
