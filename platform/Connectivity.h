// Connectivity: the device's network state as the app sees it: no network, the carrier's data
// network, or a local network (Wi-Fi). A static facade over one implementation per platform; this
// build compiles the desktop one (ConnectivityDesktop.cpp), which answers a local network unless
// PIPKIN_NETWORK says "none" or "carrier". Install() makes the engine's reachability ask here.
// Tests put in a FixedConnectivity and switch it.
#pragma once

#include "platform/Export.h"

#include "engine/core/Application.h"

#include <memory>

namespace platform {

class PLATFORM_API IConnectivity {
public:
    virtual ~IConnectivity() = default;
    virtual engine::NetworkReachability Reachability() = 0;
};

class PLATFORM_API Connectivity {
public:
    static engine::NetworkReachability Reachability();
    // Replaces the implementation; null restores the platform's own.
    static void SetImplementation(std::shared_ptr<IConnectivity> implementation);
    // Makes engine::Application::internetReachability() answer from this facade.
    static void Install();
};

// An answer that stays what it was last set to.
class FixedConnectivity final : public IConnectivity {
public:
    explicit FixedConnectivity(
        engine::NetworkReachability state = engine::NetworkReachability::ReachableViaLocalAreaNetwork)
        : m_State(state) {}
    engine::NetworkReachability Reachability() override { return m_State; }
    void Set(engine::NetworkReachability state) { m_State = state; }

private:
    engine::NetworkReachability m_State;
};

// Defined by the one implementation file the build compiles.
std::shared_ptr<IConnectivity> MakePlatformConnectivity();

} // namespace platform
