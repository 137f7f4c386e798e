/*
 * Counts launches and measures how long each stretch in the foreground lasts. TrackAppStart hooks
 * two static handlers into the AppLifecycleObserver, raises the stored launch counter, sends the
 * start event and starts the clock of the exit event. From then on the observer's background
 * action sends the exit event and its foreground action restarts the clock. The flag
 * g_IsInitialized lets this setup run once until a BindingState reset clears it.
 */
#include "app/bindings/AppLifecycle/AppLifecycleAnalytics.h"

#include "app/bindings/AppLifecycle/AppLifecycleObserver.h"
#include "app/bindings/internal/BindingState.h"

#include "framework/core/Analytics/AnalyticsService.h"

#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"

#include <chrono>

namespace VumoAppLifecycle {

namespace {
bool g_IsInitialized = false;
// Registered during static initialization. After a reset the next TrackAppStart runs in full and
// counts another launch.
const bool g_AnalyticsReset = PipkinApp::Bindings::BindingState::RegisterReset([] { g_IsInitialized = false; });
using engine::PlayerPrefs;
using VumoCore::Analytics::AnalyticsService;
// One handler value each, so that removing and adding again finds the same handler.
const AppLifecycleObserver::Action::Handler& ForegroundHandler() {
    static const AppLifecycleObserver::Action::Handler handler(&AppLifecycleAnalytics::OnWillEnterForeground);
    return handler;
}
const AppLifecycleObserver::Action::Handler& BackgroundHandler() {
    static const AppLifecycleObserver::Action::Handler handler(&AppLifecycleAnalytics::OnDidEnterBackground);
    return handler;
}
} // namespace

bool AppLifecycleAnalytics::IsInitialized() { return g_IsInitialized; }

void AppLifecycleAnalytics::TrackAppStart() {
    if (g_IsInitialized) return;
    // Set before the work below, so that a nested call returns at the guard above.
    g_IsInitialized = true;
    auto observer = AppLifecycleObserver::Instance();
    // Removing first keeps a single subscription if the observer still holds the handler; a second
    // one would send the exit event twice.
    observer->OnWillEnterForegroundAction().Remove(ForegroundHandler());
    observer->OnWillEnterForegroundAction().Add(ForegroundHandler());
    observer->OnDidEnterBackgroundAction().Remove(BackgroundHandler());
    observer->OnDidEnterBackgroundAction().Add(BackgroundHandler());
    (void)AppInstallTime();
    // With nothing stored the counter reads 0, so the first launch is reported as 1; a stored 4
    // becomes 5.
    const int count = AppLaunchCounter() + 1;
    SetAppLaunchCounter(count);
    AnalyticsService::TrackEvent(EventAppStart, VumoCore::Analytics::EventInfo{{NumberOfLaunchesCountKey, count}});
    AnalyticsService::TimeEvent(EventAppExit);
}

std::int64_t AppLifecycleAnalytics::AppInstallTime() {
    // Stored as an integer of seconds: good until 2038, as the preference's integer kind allows.
    const int stored = PlayerPrefs::GetInt(PlayerPrefsAppInstallTimeKey, 0);
    // 0 means nothing is stored, so the first recorded time is kept and later calls return it
    // unchanged.
    if (stored != 0) return stored;
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::UtcNow().time_since_epoch()).count();
    PlayerPrefs::SetInt(PlayerPrefsAppInstallTimeKey, static_cast<int>(now));
    return now;
}

int AppLifecycleAnalytics::AppLaunchCounter() { return PlayerPrefs::GetInt(PlayerPrefsNumberOfLaunchesKey, 0); }

// AppInstallTime does not save by itself; in TrackAppStart this Save also writes out the install
// time set just before.
void AppLifecycleAnalytics::SetAppLaunchCounter(int count) {
    PlayerPrefs::SetInt(PlayerPrefsNumberOfLaunchesKey, count);
    PlayerPrefs::Save();
}

void AppLifecycleAnalytics::ClearPlayerPrefs() {
    PlayerPrefs::DeleteKey(PlayerPrefsNumberOfLaunchesKey);
    PlayerPrefs::DeleteKey(PlayerPrefsAppInstallTimeKey);
}

// Restarts the clock on return, so that time spent in the background is not counted in the next
// exit event.
void AppLifecycleAnalytics::OnWillEnterForeground() { AnalyticsService::TimeEvent(EventAppExit); }

void AppLifecycleAnalytics::OnDidEnterBackground() {
    AnalyticsService::TrackEvent(EventAppExit, VumoCore::Analytics::EventInfo{});
}

} // namespace VumoAppLifecycle
