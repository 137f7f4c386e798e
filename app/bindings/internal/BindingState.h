// BindingState: the one way the bindings' static state is put back to its start. Every facade
// that keeps state registers its reset from its own file; the bindings as a whole are one entry of
// engine::ProcessState, so the engine's test fixture runs them all around every case, and a test
// that simulates a restart runs them itself.
#pragma once

#include "app/Export.h"

#include <functional>

namespace PipkinApp::Bindings {

class APP_API BindingState {
public:
    // Called from a static initializer of the file that owns the state.
    static bool RegisterReset(std::function<void()> reset);
    // Runs every registered reset, in registration order.
    static void ResetAllForTesting();
};

} // namespace PipkinApp::Bindings
