// Build flags for device families with their own restrictions; both are off in this build.
#pragma once

namespace Tinkra::Scripts::PipkinContent {

struct PlatformUtil {
    // On: the main scene drops its photo button and never plays the tutorial.
    static inline bool IsZaruredir = false;
    // Read by nothing.
    static inline bool IsRuruvo = false;
};

} // namespace Tinkra::Scripts::PipkinContent
