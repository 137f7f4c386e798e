/*
 * Times each stay in the background and runs the installed action when it was too long.
 * OnApplicationPause drives both halves: pausing saves the current UTC time to PlayerPrefs, and
 * resuming parses it, compares the difference with the limit from StorePrefs and consumes it.
 * Instance creates the component that receives these calls, and a ProcessState callback drops the
 * shared reference so that the next Instance call makes a new one.
 */
#include "screens/core/StoreSessionService.h"

#include "screens/core/StorePrefs.h"

#include "framework/core/Utils/Dates/DateTime.h"
#include "framework/core/Utils/Dates/DateTimeUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"

#include <cstdio>
#include <cstdlib>

namespace VumoStore {

namespace {
engine::Ref<StoreSessionService> s_Service;
// Exists only for its initialiser, which registers the callback during static initialisation,
// before anything asks for the service.
const bool kSessionServiceReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "screens: session service", [] { s_Service = nullptr; });
} // namespace

engine::Ref<StoreSessionService> StoreSessionService::Instance() {
    if (!s_Service) {
        auto go = engine::GameObject::Create("[ StoreSessionService - Singleton ]");
        s_Service = go->AddComponent<StoreSessionService>();
        engine::Object::DontDestroyOnLoad(go);
    }
    return s_Service;
}

std::string StoreSessionService::FormatInvariantGeneral(const VumoUtils::DateTime& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", date.Month(), date.Day(), date.Year(),
                  date.Hour(), date.Minute(), date.Second());
    return text;
}

std::string StoreSessionService::FormatTimeSpan(long long ticks) {
    using VumoUtils::DateTime;
    std::string sign = ticks < 0 ? "-" : "";
    // Negating in unsigned arithmetic stays defined for the lowest long long value, where -ticks
    // would overflow.
    unsigned long long t = ticks < 0 ? 0ULL - static_cast<unsigned long long>(ticks) : ticks;
    unsigned long long days = t / DateTime::TicksPerDay;
    t %= DateTime::TicksPerDay;
    unsigned long long seconds = t / DateTime::TicksPerSecond, fraction = t % DateTime::TicksPerSecond;
    char text[64];
    int n = std::snprintf(text, sizeof text, "%s", sign.c_str());
    // Days appear only when there are any: ticks worth -90061 seconds give "-1.01:01:01", and 61
    // seconds give "00:01:01".
    if (days) n += std::snprintf(text + n, sizeof text - n, "%llu.", days);
    n += std::snprintf(text + n, sizeof text - n, "%02llu:%02llu:%02llu", seconds / 3600, seconds / 60 % 60,
                       seconds % 60);
    if (fraction) std::snprintf(text + n, sizeof text - n, ".%07llu", fraction);
    return text;
}

void StoreSessionService::SaveSessionTime() {
    engine::PlayerPrefs::SetString(LastKnownSessionTimeKey, FormatInvariantGeneral(VumoUtils::DateTime::UtcNow()));
    // Written out at once, because a process in the background can be killed without another call.
    engine::PlayerPrefs::Save();
}

bool StoreSessionService::InactivityTest() {
    float limit = 0;
    // Without a readable limit the stay counts as not inactive, and the stored time is left in
    // place.
    try {
        limit = StorePrefs::Instance()->BundlesAppsPrefs().SessionInactivityLimitInSeconds();
    } catch (const std::logic_error& e) {
        engine::Debug::LogError(std::string("[ StoreSessionService ] ") + e.what());
        return false;
    }
    std::string stored = engine::PlayerPrefs::GetString(LastKnownSessionTimeKey);
    VumoUtils::DateTime then;
    if (stored.empty() || !VumoUtils::DateTimeUtil::TryParse(stored, then)) return false;
    // Both times are UTC, so a change of time zone or daylight saving does not alter the
    // difference.
    long long elapsed = VumoUtils::DateTime::UtcNow().Ticks() - then.Ticks();
    engine::Debug::Log("[ StoreSessionService ] Inactivity time (" + FormatTimeSpan(elapsed) + ")");
    // The comparison is strict: with a limit of 21600, exactly 21600 seconds is still active.
    // Dividing as double keeps fractions of a second.
    bool inactive = static_cast<double>(elapsed) / VumoUtils::DateTime::TicksPerSecond > limit;
    // Each stored time is used once; a second resume without a pause in between finds no time and
    // returns false.
    engine::PlayerPrefs::DeleteKey(LastKnownSessionTimeKey);
    return inactive;
}

void StoreSessionService::OnApplicationPause(bool paused) {
    if (paused) {
        SaveSessionTime();
        return;
    }
    // The test comes before the check of the action, so the stored time is consumed even when no
    // action is installed.
    if (InactivityTest() && SessionInactivityNavigateToSceneAction) SessionInactivityNavigateToSceneAction();
}

} // namespace VumoStore
