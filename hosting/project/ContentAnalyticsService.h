// ContentAnalyticsService: how children use the hosted games, as timed analytics events: how long
// a game is played ("Content Exit"), how long its bundles and its main scene take to load, and
// which bundle errors occur ("Content Error"). Starting a measurement asks every tracker to time
// the event; its exit event, built when sent, carries the duration. Each kind keeps one pending
// exit at a time; going to the background sends every pending exit (status false) and keeps it
// pending, and coming back times them again.
#pragma once

#include "hosting/Export.h"

#include "framework/core/Analytics/EventInfo.h"
#include "framework/core/Analytics/IAnalyticsEventInfoDecorator.h"

#include <string>

namespace PipkinApp::Content {
class ContentInfo;
}

namespace PipkinApp::Content::Analytics {

class HOSTING_API ContentAnalyticsService {
public:
    static constexpr const char* Event_ContentExit = "Content Exit";
    static constexpr const char* Event_ContentError = "Content Error";
    static constexpr const char* Event_ContentLoadAssetBundlesExit = "Content Load Asset Bundles Exit";
    static constexpr const char* Event_ContentDownloadAssetBundlesExit = "Content Download Asset Bundles Exit";
    static constexpr const char* Event_ContentLoadMainSceneExit = "Content Load Main Scene Exit";

    // Follows the app going to the background and coming back (one subscription however often
    // it is called).
    static void Initialize();
    static void OnWillEnterForeground();
    static void OnDidEnterBackground();

    static void TrackContentStart(const std::string& name);
    static void TrackContentLoadAssetBundlesStart(const ContentInfo& contentInfo);
    static void TrackContentDownloadAssetBundlesStart(const ContentInfo& contentInfo);
    static void TrackContentLoadMainSceneStart(const ContentInfo& contentInfo);
    // The argument is not read: the event describes the game given at the start.
    static void TrackContentExit(const std::string& name);
    static void TrackContentLoadAssetBundlesExit(const ContentInfo& contentInfo, bool status);
    static void TrackContentDownloadAssetBundlesExit(const ContentInfo& contentInfo, bool status);
    static void TrackContentLoadMainSceneExit(const ContentInfo& contentInfo, bool status);
    static void TrackAssetBundleContentError(const std::string& context, const std::string& name,
                                             const std::string& errorType, const std::string& assetBundleName,
                                             const std::string& contentAdaptorType, const std::string& errorMessage);

    static bool HasPendingContentExit();
    static void ResetForTesting();
};

} // namespace PipkinApp::Content::Analytics

namespace PipkinApp::Project::Analytics {

// Adds "Scene", the scene navigator's current scene, to "App Exit" events.
class AppExitEventInfoDecorator : public VumoCore::Analytics::IAnalyticsEventInfoDecorator {
public:
    static constexpr const char* Key = "Scene";
    std::int32_t DecorateEventInfoPriority() const override { return 0; }
    VumoCore::Analytics::EventInfo DecorateEventInfo(const std::string& eventName,
                                                     VumoCore::Analytics::EventInfo eventInfo) override;
};

} // namespace PipkinApp::Project::Analytics
