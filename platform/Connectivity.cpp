// Connectivity facade: forwards to the installed implementation, the platform's own by default.
#include "platform/Connectivity.h"

#include "engine/io/ProcessState.h"

namespace platform {

namespace {
std::shared_ptr<IConnectivity>& Current() {
    static auto* current = new std::shared_ptr<IConnectivity>();
    if (!*current) *current = MakePlatformConnectivity();
    return *current;
}
} // namespace

engine::NetworkReachability Connectivity::Reachability() { return Current()->Reachability(); }

void Connectivity::SetImplementation(std::shared_ptr<IConnectivity> implementation) {
    Current() = std::move(implementation);
}

void Connectivity::Install() {
    engine::Application::SetReachabilityProvider([] { return Connectivity::Reachability(); });
}

} // namespace platform

namespace {
const bool kProcessStateReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "platform: connectivity",
                                   [] { platform::Connectivity::SetImplementation(nullptr); });
} // namespace
