// AnalyticsMode and the analytics options: which project the app reports to. The mode comes from
// the build's services configuration; a mode whose token or track address is not configured
// counts as Disabled, and with Disabled nothing is sent, stored or queued.
#pragma once

#include <string>

namespace VumoMixpanelBinding {

enum class AnalyticsMode { Disabled = 0, Development = 1, Production = 2 };

const char* ToString(AnalyticsMode mode);

class MixpanelAnalyticsOptions {
public:
    // The configured mode, Disabled unless its token and the track address are usable.
    static AnalyticsMode Mode();
};

// The two project tokens, by mode, from the services configuration (never built in).
class MixpanelConstants {
public:
    static std::string TokenDebug();
    static std::string TokenRelease();
    // The track address with "{0}" where the payload goes; empty when not configured.
    static std::string APIUrlFormat();
};

} // namespace VumoMixpanelBinding
