// The framework's and the shell's static entry points, registered with the engine's load phases
// in the order start-up relies on.
#pragma once

#include "app/Export.h"

namespace PipkinApp {

APP_API void RegisterEntryPoints();

} // namespace PipkinApp
