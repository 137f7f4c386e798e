// Application facts and process-wide switches.
#include "engine/core/Application.h"

#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"

#include <charconv>

#include <mutex>

namespace engine {

// Holds the events and the code behind the process-wide state that the header declares as statics.
// Folder queries go to Paths, the session count lives in PlayerPrefs, and reachability is asked of
// a replaceable callback. Quitting is only recorded here, for the frame loop to act on.
Event<> Application::quitting;
Event<bool> Application::focusChanged;
Event<> Application::lowMemory;

namespace {
// A function-local static is built on first use, so a provider can be set even while other static
// objects are still being initialised.
std::function<NetworkReachability()>& ReachabilityProvider() {
    static std::function<NetworkReachability()> provider;
    return provider;
}
} // namespace

// The getters return references to these strings, so a reference kept from before the call sees
// the new text.
void Application::SetProductFacts(std::string version, std::string identifier, std::string productName,
                                  std::string companyName) {
    s_Version = std::move(version);
    s_Identifier = std::move(identifier);
    s_ProductName = std::move(productName);
    s_CompanyName = std::move(companyName);
}

std::string Application::persistentDataPath() { return std::string(Paths::persistentDataPath()); }
std::string Application::temporaryCachePath() { return std::string(Paths::temporaryCachePath()); }
std::string Application::streamingAssetsPath() { return std::string(Paths::streamingAssetsPath()); }
std::string Application::dataPath() { return std::string(Paths::packagePath()); }

NetworkReachability Application::internetReachability() {
    auto& p = ReachabilityProvider();
    // Calling an empty std::function throws, so it is tested first; setting a null provider brings
    // the default answer back.
    return p ? p() : NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Application::SetReachabilityProvider(std::function<NetworkReachability()> provider) {
    ReachabilityProvider() = std::move(provider);
}

int Application::sessionCount() {
    const std::string text = PlayerPrefs::GetString(SessionCountKey);
    int count = 0;
    // "12" reads as 12; "12x" stops early, "-3" is not positive and a number too big for int
    // reports an error, so all three read as 0.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // A count that is not a whole number reads as no count at all.
    return error == std::errc() && end == text.data() + text.size() && count > 0 ? count : 0;
}

void Application::CountSession() {
    PlayerPrefs::SetString(SessionCountKey, std::to_string(sessionCount() + 1));
    // Saved at once, so the count does not depend on a later save during the session.
    PlayerPrefs::Save();
}

void Application::Quit(int exitCode) {
    // Nothing stops here: the caller runs on, and a second call replaces the exit code.
    s_QuitRequested = true;
    s_ExitCode = exitCode;
}

// Subscribers and the reachability provider are dropped too, so callbacks from one test do not
// fire into the next.
void Application::ResetForTesting() {
    s_Quitting = false;
    s_Focused = true;
    s_Paused = false;
    s_QuitRequested = false;
    s_ExitCode = 0;
    s_TargetFrameRate = -1;
    s_Analytics = AnalyticsSettings{};
    ReachabilityProvider() = nullptr;
    quitting.Clear();
    focusChanged.Clear();
    lowMemory.Clear();
}

} // namespace engine
