// The framework's and the shell's static entry points, registered with the engine's load phases
// in the order start-up relies on.
#pragma once

namespace PipkinApp {

void RegisterEntryPoints();

} // namespace PipkinApp
