// AppLifecycleAnalytics: "App Start" once per run with the launch count, and "App Exit" whenever
// the app goes to the background (timed from the start or the last return). The install time and
// the launch count live in the preferences ("appInstallTime", "numberOfLaunches").
#pragma once

#include "app/Export.h"

#include <cstdint>

namespace VumoAppLifecycle {

class APP_API AppLifecycleAnalytics {
public:
    static constexpr const char* EventAppStart = "App Start";
    static constexpr const char* EventAppExit = "App Exit";
    static constexpr const char* PlayerPrefsAppInstallTimeKey = "appInstallTime";
    static constexpr const char* PlayerPrefsNumberOfLaunchesKey = "numberOfLaunches";
    static constexpr const char* NumberOfLaunchesCountKey = "count";

    static void TrackAppStart();
    static bool IsInitialized();
    // Seconds since 1970 of the first recorded start; recorded now when none is stored.
    static std::int64_t AppInstallTime();
    static int AppLaunchCounter();
    static void SetAppLaunchCounter(int count);
    static void ClearPlayerPrefs();
    static void OnWillEnterForeground();
    static void OnDidEnterBackground();
};

} // namespace VumoAppLifecycle
