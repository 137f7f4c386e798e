// Application: facts about the running app and process-wide switches: platform, version and
// identifier, target frame rate, focus, pause and quit, network reachability, and the folders
// the app keeps its data in.
#pragma once

#include "engine/core/Export.h"

#include "engine/core/Delegate.h"

#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer = 13, Android = 11, LinuxEditor = 16 };
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};
enum class SystemLanguage {
    English,
    German,
    French,
    Japanese,
    Russian,
    ChineseSimplified,
    ChineseTraditional,
    Spanish,
    Portuguese,
    Arabic,
    Unknown
};

// How much of each frame background loads may take; loads here complete over frames whatever the
// setting, which is kept for code that sets and reads it.
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

// The engine's own usage reporting, which sends nothing here: the switches games turn off before
// their first scene, kept so that they can be read back.
struct AnalyticsSettings {
    bool initializeOnStartup = true;
    bool deviceStatistics = true;
    bool limitUserTracking = false;
    bool enabled = true;
    bool performanceReporting = true;
};

class ENGINE_CORE_API Application {
public:
    static bool isPlaying() { return true; }
    static bool isEditor() { return false; }
    static bool isMobilePlatform() { return false; }
    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
    static bool isQuitting() { return s_Quitting; }
    static bool isFocused() { return s_Focused; }
    static bool isPaused() { return s_Paused; }

    static const std::string& version() { return s_Version; }
    static const std::string& identifier() { return s_Identifier; }
    static const std::string& productName() { return s_ProductName; }
    static const std::string& companyName() { return s_CompanyName; }
    static void SetProductFacts(std::string version, std::string identifier, std::string productName,
                                std::string companyName);

    // Frames per second the loop aims for; -1 means the platform default (60).
    static int targetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_TargetFrameRate = fps; }
    static ThreadPriority backgroundLoadingPriority() { return s_LoadingPriority; }
    static void SetBackgroundLoadingPriority(ThreadPriority p) { s_LoadingPriority = p; }
    static bool runInBackground() { return s_RunInBackground; }
    static void SetRunInBackground(bool v) { s_RunInBackground = v; }

    static std::string persistentDataPath();
    static std::string temporaryCachePath();
    static std::string streamingAssetsPath();
    static std::string dataPath();

    // Network reachability comes from the platform layer; the default answers local network.
    static NetworkReachability internetReachability();
    static void SetReachabilityProvider(std::function<NetworkReachability()> provider);
    // The app's launches on this device so far, this one included (start-up counts each one in
    // the preference SessionCountKey, as text); 0 before the first start-up.
    static constexpr const char* SessionCountKey = "Engine.Application.SessionCount";
    static int sessionCount();
    static void CountSession();

    // The engine's own usage reporting (AnalyticsSettings above).
    static const AnalyticsSettings& analytics() { return s_Analytics; }
    // Initialise-on-start-up off, device statistics off, user tracking limited, analytics and
    // performance reporting off. Harmless to call again.
    static void DisableAnalytics() { s_Analytics = AnalyticsSettings{false, false, true, false, false}; }

    // Asks the frame loop to quit at the end of the frame.
    static void Quit(int exitCode = 0);
    static bool quitRequested() { return s_QuitRequested; }
    static int exitCode() { return s_ExitCode; }

    static Event<> quitting;
    static Event<bool> focusChanged;
    // The system is short of memory (Engine::LowMemory raises it): drop caches that can be rebuilt.
    static Event<> lowMemory;

    // Frame loop internals.
    static void SetFocused(bool f) { s_Focused = f; }
    static void SetPaused(bool p) { s_Paused = p; }
    static void SetQuitting(bool q) { s_Quitting = q; }
    static void ResetForTesting();

private:
    static inline bool s_Quitting = false, s_Focused = true, s_Paused = false, s_QuitRequested = false;
    static inline bool s_RunInBackground = false;
    static inline ThreadPriority s_LoadingPriority = ThreadPriority::BelowNormal;
    static inline int s_TargetFrameRate = -1, s_ExitCode = 0;
    static inline AnalyticsSettings s_Analytics;
    static inline std::string s_Version = "1.0.0", s_Identifier = "com.pipkin.app", s_ProductName = "Pipkin",
                              s_CompanyName = "Pipkin";
};

} // namespace engine
