#include "app/bindings/internal/BindingState.h"

#include <vector>

namespace PipkinApp::Bindings {

namespace {
std::vector<std::function<void()>>& Resets() {
    static auto* resets = new std::vector<std::function<void()>>();
    return *resets;
}
} // namespace

bool BindingState::RegisterReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void BindingState::ResetAllForTesting() {
    for (auto& reset : Resets()) reset();
}

} // namespace PipkinApp::Bindings
