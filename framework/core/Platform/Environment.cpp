// Environment: member names as text.
#include "framework/core/Platform/Environment.h"

namespace VumoPlatform {

// Turns an environment into its member name; the switch has no default, so a value outside the
// enumeration falls through to the last line, where 7 becomes "7".
std::string ToString(Environment environment) {
    switch (environment) {
    case Environment::Production: return "Production";
    case Environment::Staging: return "Staging";
    case Environment::Development: return "Development";
    }
    return std::to_string(static_cast<std::int32_t>(environment));
}

} // namespace VumoPlatform
