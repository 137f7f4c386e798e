// PluginException: how a plug-in stand-in reports a failure, the way the platform's Java bridge
// raises a plug-in's exception in the caller. The framework catches it, logs the reason and
// answers the call's neutral value; it never reaches the app's own callers.
#pragma once

#include "platform/Export.h"

#include <stdexcept>

namespace platform {

class PLATFORM_API PluginException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
