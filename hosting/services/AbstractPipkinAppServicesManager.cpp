// AbstractPipkinAppServicesManager: the once-only start and the base services.
#include "hosting/services/AbstractPipkinAppServicesManager.h"

#include "hosting/project/ContentAnalyticsService.h"
#include "hosting/project/ProjectNavigator.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/presentation/Audio/AudioSessionUtil.h"

namespace PipkinApp::Services {

namespace {
using PipkinApp::Content::Analytics::ContentAnalyticsService;
using PipkinApp::Project::ProjectNavigator;

// The two handlers on the navigator, made once and kept, so adding them again adds the same one.
const ProjectNavigator::ContentEvent::Handler& TrackStart() {
    static const ProjectNavigator::ContentEvent::Handler handler = [](engine::Ref<PipkinApp::Content::ContentInfo> c) {
        // A start without content is not tracked, whereas the exit handler below still reports
        // one, under an empty name.
        if (c) ContentAnalyticsService::TrackContentStart(c->SubmoduleName());
    };
    return handler;
}
const ProjectNavigator::ContentEvent::Handler& TrackExit() {
    static const ProjectNavigator::ContentEvent::Handler handler = [](engine::Ref<PipkinApp::Content::ContentInfo> c) {
        ContentAnalyticsService::TrackContentExit(c ? c->SubmoduleName() : std::string());
    };
    return handler;
}
} // namespace

// The app fills this shared struct through the returned reference, and must do so before the
// services start, since each hook is looked at just once, when its step runs. The struct is
// allocated and never deleted, so it stays valid during the destruction of other statics.
AbstractPipkinAppServicesManager::PlatformHooks& AbstractPipkinAppServicesManager::Platform() {
    static auto* hooks = new PlatformHooks();
    return *hooks;
}

void AbstractPipkinAppServicesManager::InitializeServices() { StartCoroutine(InitializeServicesAsync()); }

engine::Routine AbstractPipkinAppServicesManager::InitializeServicesAsync() {
    if (m_IsInitialized) co_return;
    // Set before the first wait, so a second call made while the services are still starting
    // returns at once. Such a caller must not take its return as a sign that they are ready.
    m_IsInitialized = true;
    co_await StartCoroutine(InitializeServicesAsyncImpl(m_IsDataCollectionRestricted));
}

// The argument goes unused; the analytics step below reads the member. A subclass has to set the
// restriction before that step is reached, as nothing here looks at it again.
engine::Routine AbstractPipkinAppServicesManager::InitializeServicesAsyncImpl(bool) {
    InitializeImmersiveMode();
    InitializeSearchAds();
    InitializeAudioSession();
    if (!m_IsDataCollectionRestricted) InitializeAnalytics();
    // Without this statement the function would not be a coroutine, as nothing else in it waits.
    co_return;
}

void AbstractPipkinAppServicesManager::InitializeImmersiveMode() {
    auto& hooks = Platform();
    // Registration comes before activation, and each hook is checked by itself, so an app may
    // supply either one alone.
    if (hooks.RegisterImmersiveModeWithSceneNavigator) hooks.RegisterImmersiveModeWithSceneNavigator();
    if (hooks.ActivateImmersiveMode) hooks.ActivateImmersiveMode();
}

void AbstractPipkinAppServicesManager::InitializeSearchAds() {
    if (auto& hook = Platform().InitializeAppleSearchAd) hook();
}

void AbstractPipkinAppServicesManager::InitializeAudioSession() {
    VumoAudio::AudioSessionUtil::ConfigureAudioSession();
}

void AbstractPipkinAppServicesManager::InitializeAnalytics() {
    ContentAnalyticsService::Initialize();
    VumoCore::Analytics::AnalyticsService::RegisterEventInfoDecorator(
        std::make_shared<PipkinApp::Project::Analytics::AppExitEventInfoDecorator>());
    // Without a navigator the service and the decorator are still set up, but content starts and
    // exits go untracked, as nothing adds the handlers later.
    if (auto navigator = ProjectNavigator::Instance()) {
        navigator->DidNavigateToContent.Add(TrackStart());
        navigator->WillExitFromContent.Add(TrackExit());
    }
}

} // namespace PipkinApp::Services
