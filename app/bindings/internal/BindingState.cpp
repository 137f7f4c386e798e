#include "app/bindings/internal/BindingState.h"

#include "engine/io/ProcessState.h"

#include <vector>

namespace PipkinApp::Bindings {

namespace {
std::vector<std::function<void()>>& Resets() {
    static auto* resets = new std::vector<std::function<void()>>();
    return *resets;
}
} // namespace

bool BindingState::RegisterReset(std::function<void()> reset) {
    // The first facade to register puts the bindings as a whole among the process-wide state, so
    // the engine's test fixture resets them with everything else.
    static const bool registered = engine::ProcessState::Register(
        engine::ProcessState::Stage::Services, "app: bindings", [] { BindingState::ResetAllForTesting(); });
    (void)registered;
    Resets().push_back(std::move(reset));
    return true;
}

void BindingState::ResetAllForTesting() {
    for (auto& reset : Resets()) reset();
}

} // namespace PipkinApp::Bindings
