// StoreSessionService: when the app comes back after more than the configured time in the
// background (6 hours unless the screen configuration says otherwise), runs the one action the
// onboarding flow installs, which returns the shell to its title as if a new session began.
// Going to the background stores the time (UTC, the invariant general form "MM/dd/yyyy
// HH:mm:ss") in a preference; coming back reads and deletes it. A stored value that cannot be
// read is ignored and left for the next background period to overwrite. The clock is the
// engine's wall clock, which tests set.
#pragma once

#include "screens/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

#include <string>

namespace VumoUtils {
class DateTime;
}

namespace VumoStore {

class SCREENS_API StoreSessionService : public engine::Component {
public:
    static constexpr const char* LastKnownSessionTimeKey = "StoreSessionService.LastKnownSessionTime";

    // Made on first use, on a persistent object named "[ StoreSessionService - Singleton ]".
    static engine::Ref<StoreSessionService> Instance();

    engine::Action SessionInactivityNavigateToSceneAction;

    void OnApplicationPause(bool paused) override;

    // The invariant general date-and-time text of a date ("03/07/2025 18:05:09").
    static std::string FormatInvariantGeneral(const VumoUtils::DateTime& date);
    // A time span in its standard text form: [-][d.]hh:mm:ss[.fffffff].
    static std::string FormatTimeSpan(long long ticks);

private:
    static void SaveSessionTime();
    static bool InactivityTest();
};

} // namespace VumoStore
