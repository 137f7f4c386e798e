// Desktop Connectivity: a desktop is on a local network; PIPKIN_NETWORK=none or =carrier makes it
// answer no network or the carrier's data network instead, to try the app's offline and
// Wi-Fi-only paths by hand. Read at every question, so it can follow a change of the variable.
#include "platform/Connectivity.h"

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {
class ConnectivityDesktop final : public IConnectivity {
public:
    engine::NetworkReachability Reachability() override {
        const char* value = std::getenv("PIPKIN_NETWORK");
        std::string_view v = value ? value : "";
        if (v == "none") return engine::NetworkReachability::NotReachable;
        if (v == "carrier") return engine::NetworkReachability::ReachableViaCarrierDataNetwork;
        return engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    }
};
} // namespace

std::shared_ptr<IConnectivity> MakePlatformConnectivity() { return std::make_shared<ConnectivityDesktop>(); }

} // namespace platform
