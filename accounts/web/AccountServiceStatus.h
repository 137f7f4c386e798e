// AccountServiceStatus: whether family accounts can be used from here at all: an account service
// is configured, and the last transfer to it did not fail to reach it (refused, unresolvable,
// timed out). Every account transfer reports here as it ends; a service found unreachable is asked
// again when an account flow starts, so one started since is found. The account screens read it
// to say plainly that accounts are not available, instead of a retry that cannot succeed.
#pragma once

#include "accounts/Export.h"

#include "engine/core/Routine.h"

#include <memory>

namespace engine {
class WebRequest;
}

namespace VumoStore {

class IAccountWebServerConfig;

class ACCOUNTS_API AccountServiceStatus {
public:
    // A finished transfer to the account service: any answer makes it reachable, a connection
    // that failed (not one aborted by this side) unreachable.
    static void NoteTransfer(const engine::WebRequest& request);
    static bool IsKnownUnreachable();
    // A service is configured for `config` and was not found unreachable.
    static bool IsAvailable(const IAccountWebServerConfig* config);
    // When the service was found unreachable, asks it again (its flow configuration, a few
    // seconds at most); otherwise ends at once.
    static engine::Routine Recheck(std::shared_ptr<IAccountWebServerConfig> config);
};

} // namespace VumoStore
