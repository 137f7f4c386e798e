// Connectivity facade: forwards to the installed implementation, the platform's own by default.
#include "platform/Connectivity.h"

#include "engine/io/ProcessState.h"

namespace platform {

namespace {
// Answers reachability questions through one shared slot, filled with the platform's own
// implementation on first use and again after it was set to null. The slot is allocated once and
// not deleted, so it stays usable while other statics are destroyed.
std::shared_ptr<IConnectivity>& CurrentConnectivity() {
    static auto* current = new std::shared_ptr<IConnectivity>();
    if (!*current) *current = MakePlatformConnectivity();
    return *current;
}
} // namespace

engine::NetworkReachability Connectivity::Reachability() { return CurrentConnectivity()->Reachability(); }

void Connectivity::SetImplementation(std::shared_ptr<IConnectivity> implementation) {
    CurrentConnectivity() = std::move(implementation);
}

void Connectivity::Install() {
    // Looks the slot up at each question, so a later SetImplementation takes effect without
    // another Install.
    engine::Application::SetReachabilityProvider([] { return Connectivity::Reachability(); });
}

} // namespace platform

namespace {
const bool kConnectivityReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "platform: connectivity",
                                   [] { platform::Connectivity::SetImplementation(nullptr); });
} // namespace
