// ContentAnalyticsService: the four pending exits, background and foreground, and the decorator.
#include "hosting/project/ContentAnalyticsService.h"

#include "hosting/project/ContentInfo.h"
#include "hosting/project/ProjectOptions.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/Engine.h"

#include <filesystem>
#include <functional>

namespace PipkinApp::Content::Analytics {

namespace {
using VumoCore::Analytics::AnalyticsService;
using VumoCore::Analytics::EventInfo;

// Holds the pending exits in one process-wide state, each as a function that builds its event when
// called; an empty function means nothing is being measured. A start method fills its slot and
// starts the trackers' timer, and the matching exit method empties the slot and sends. The pause
// hook sends and re-times the same slots without emptying them. Content errors bypass the slots
// and go out at once.
struct Pending {
    std::function<EventInfo()> contentExit;
    std::function<EventInfo(bool)> loadBundles, downloadBundles, mainScene;
    // Id of the registered pause hook; 0 means there is none to remove.
    int pauseHook = 0;
};
// Allocated once and never destroyed, so calls made late in shutdown still find it.
Pending& PendingEvents() {
    static auto* state = new Pending();
    return *state;
}

// Copies the texts into the returned function instead of keeping the info, so the event can be
// built after the info is gone. For a kind that is not an AssetBundlesContentInfo both bundle
// names stay empty.
std::function<EventInfo(bool)> BundlesEvent(const ContentInfo& info) {
    std::string type = info.TypeName(), resource, scene;
    if (auto* bundles = dynamic_cast<const AssetBundlesContentInfo*>(&info)) {
        resource = bundles->ResourceAssetBundleName();
        scene = bundles->SceneAssetBundleName();
    }
    return [type, resource, scene](bool status) {
        return EventInfo{{"Content", type},
                         {"Resource Asset Bundle Name", resource},
                         {"Scene Asset Bundle Name", scene},
                         {"Status", status}};
    };
}

// Sends without clearing. The background path passes the slot itself, which stays pending, while
// the exit methods pass a function they have already taken out of it.
void SendWithStatus(const char* name, std::function<EventInfo(bool)>& pending, bool status) {
    if (!pending) return;
    AnalyticsService::TrackEvent(name, pending(status));
}
} // namespace

void ContentAnalyticsService::Initialize() {
    auto& s = PendingEvents();
    // The old hook goes first; with two hooks each trip to the background would send the pending
    // exits twice.
    if (s.pauseHook) engine::Engine::RemoveLifecycleHook(s.pauseHook);
    s.pauseHook = engine::Engine::AddPauseHook([](bool paused) {
        if (paused) OnDidEnterBackground();
        else OnWillEnterForeground();
    });
}

// The loads are sent with status false because they have not finished. The content exit has no
// status to give.
void ContentAnalyticsService::OnDidEnterBackground() {
    auto& s = PendingEvents();
    if (s.contentExit) AnalyticsService::TrackEvent(Event_ContentExit, s.contentExit());
    SendWithStatus(Event_ContentLoadAssetBundlesExit, s.loadBundles, false);
    SendWithStatus(Event_ContentDownloadAssetBundlesExit, s.downloadBundles, false);
    SendWithStatus(Event_ContentLoadMainSceneExit, s.mainScene, false);
}

// Restarts the timers of pending kinds only. A game played for 5 minutes, left for 10 and played
// for 3 more gives two exits of about 5 and 3 minutes, leaving out the time away.
void ContentAnalyticsService::OnWillEnterForeground() {
    auto& s = PendingEvents();
    if (s.contentExit) AnalyticsService::TimeEvent(Event_ContentExit);
    if (s.loadBundles) AnalyticsService::TimeEvent(Event_ContentLoadAssetBundlesExit);
    if (s.downloadBundles) AnalyticsService::TimeEvent(Event_ContentDownloadAssetBundlesExit);
    if (s.mainScene) AnalyticsService::TimeEvent(Event_ContentLoadMainSceneExit);
}

void ContentAnalyticsService::TrackContentStart(const std::string& name) {
    auto& s = PendingEvents();
    // A second start while one is pending is ignored, so the first game's name and its running
    // timer are kept.
    if (s.contentExit) return;
    // Decoration is asked for when the event is sent, so it describes that moment and not the
    // start. The name "App Exit" is what AppExitEventInfoDecorator answers to, which lets it add
    // the scene here as well.
    s.contentExit = [name] {
        EventInfo info{{"Name", name}};
        return AnalyticsService::GetDecoratedEventInfo("App Exit", &info);
    };
    AnalyticsService::TimeEvent(Event_ContentExit);
}

void ContentAnalyticsService::TrackContentLoadAssetBundlesStart(const ContentInfo& contentInfo) {
    auto& s = PendingEvents();
    // The pending measurement wins; replacing it would restart the timer halfway through a load.
    if (s.loadBundles) return;
    s.loadBundles = BundlesEvent(contentInfo);
    AnalyticsService::TimeEvent(Event_ContentLoadAssetBundlesExit);
}

void ContentAnalyticsService::TrackContentDownloadAssetBundlesStart(const ContentInfo& contentInfo) {
    auto& s = PendingEvents();
    if (s.downloadBundles) return;
    s.downloadBundles = BundlesEvent(contentInfo);
    AnalyticsService::TimeEvent(Event_ContentDownloadAssetBundlesExit);
}

void ContentAnalyticsService::TrackContentLoadMainSceneStart(const ContentInfo& contentInfo) {
    auto& s = PendingEvents();
    if (s.mainScene) return;
    // Type and scene path are read now and captured as copies, so building the event later does
    // not touch the info.
    std::string type = contentInfo.TypeName(), scene = contentInfo.MainScene().AssetPath();
    s.mainScene = [type, scene](bool status) {
        return EventInfo{{"Content", type}, {"Main Scene", scene}, {"Status", status}};
    };
    AnalyticsService::TimeEvent(Event_ContentLoadMainSceneExit);
}

void ContentAnalyticsService::TrackContentExit(const std::string&) {
    auto& s = PendingEvents();
    if (!s.contentExit) return;
    auto pending = std::move(s.contentExit);
    // A moved-from std::function has an unspecified state, so the slot is emptied explicitly;
    // HasPendingContentExit and the next start rely on that. It happens before sending, so code
    // run by the send already sees no pending exit.
    s.contentExit = nullptr;
    AnalyticsService::TrackEvent(Event_ContentExit, pending());
}

void ContentAnalyticsService::TrackContentLoadAssetBundlesExit(const ContentInfo&, bool status) {
    // Takes the function and empties the slot in one step. An exit without a start takes an empty
    // function, and SendWithStatus then sends nothing.
    auto pending = std::exchange(PendingEvents().loadBundles, nullptr);
    SendWithStatus(Event_ContentLoadAssetBundlesExit, pending, status);
}

void ContentAnalyticsService::TrackContentDownloadAssetBundlesExit(const ContentInfo&, bool status) {
    auto pending = std::exchange(PendingEvents().downloadBundles, nullptr);
    SendWithStatus(Event_ContentDownloadAssetBundlesExit, pending, status);
}

void ContentAnalyticsService::TrackContentLoadMainSceneExit(const ContentInfo&, bool status) {
    auto pending = std::exchange(PendingEvents().mainScene, nullptr);
    SendWithStatus(Event_ContentLoadMainSceneExit, pending, status);
}

// Has no start, timer or pending state: each call sends one event.
void ContentAnalyticsService::TrackAssetBundleContentError(const std::string& context, const std::string& name,
                                                           const std::string& errorType,
                                                           const std::string& assetBundleName,
                                                           const std::string& contentAdaptorType,
                                                           const std::string& errorMessage) {
    AnalyticsService::TrackEvent(Event_ContentError, EventInfo{{"Context", context},
                                                               {"Name", name},
                                                               {"Error", errorType},
                                                               {"Asset Bundle Name", assetBundleName},
                                                               {"Adaptor Type", contentAdaptorType},
                                                               {"Error Message", errorMessage}});
}

bool ContentAnalyticsService::HasPendingContentExit() { return static_cast<bool>(PendingEvents().contentExit); }

void ContentAnalyticsService::ResetForTesting() {
    auto& s = PendingEvents();
    // Must come before the state is replaced, because the hook's id is lost with it.
    if (s.pauseHook) engine::Engine::RemoveLifecycleHook(s.pauseHook);
    s = Pending();
}

} // namespace PipkinApp::Content::Analytics

namespace PipkinApp::Project::Analytics {

VumoCore::Analytics::EventInfo AppExitEventInfoDecorator::DecorateEventInfo(const std::string& eventName,
                                                                            VumoCore::Analytics::EventInfo eventInfo) {
    // Other events pass through unchanged, as does "App Exit" when there is no navigator.
    if (eventName != "App Exit") return eventInfo;
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    if (!navigator) return eventInfo;
    std::string path = navigator->CurrentScene().AssetPath();
    // A standalone build reports the bare scene name: "Assets/Game/Main.unity" becomes "Main".
    // Otherwise the full path is kept.
    if (ProjectOptions::IsStandalone()) path = std::filesystem::path(path).stem().string();
    eventInfo[Key] = path;
    return eventInfo;
}

} // namespace PipkinApp::Project::Analytics
