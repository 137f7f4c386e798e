// Environment: the server environments a build can target.
#pragma once

#include "framework/core/Export.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace VumoPlatform {

enum class Environment : std::int32_t { Production = 0, Staging = 1, Development = 2 };

// The member name ("Production"); the number as text for a value outside the enumeration.
FRAMEWORK_CORE_API std::string ToString(Environment environment);
// A failed test's message names the value (GoogleTest's printer looks for PrintTo).
inline void PrintTo(Environment environment, std::ostream* os) { *os << ToString(environment); }

} // namespace VumoPlatform
