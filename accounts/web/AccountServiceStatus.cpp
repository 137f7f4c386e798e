/*
 * Keeps one process-wide flag telling whether the account service was last found unreachable.
 * Finished transfers set or clear it through NoteTransfer, IsAvailable combines it with the
 * configured address, and Recheck sends a short request to clear it once the service answers.
 */
#include "accounts/web/AccountServiceStatus.h"

#include "accounts/web/AccountWebServerConfig.h"

#include "screens/core/StoreContext.h"

#include "engine/io/ProcessState.h"
#include "engine/net/WebRequest.h"

namespace VumoStore {

namespace {
bool s_Unreachable = false;
const bool kServiceStatusReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "accounts: account service status", [] { s_Unreachable = false; });

// The probe's whole wait: a service on this machine answers at once or refuses at once.
constexpr int kRecheckSeconds = 5;
} // namespace

void AccountServiceStatus::NoteTransfer(const engine::WebRequest& request) {
    // A 401 or 500 also clears the flag, since the service did answer. An abort leaves it as it
    // was, and the warning appears only when the flag changes to unreachable.
    if (request.responseCode() > 0) {
        s_Unreachable = false;
    } else if (request.result() == engine::WebRequest::Result::ConnectionError &&
               request.error() != "Request aborted") {
        if (!s_Unreachable) StoreContext::LogWarning("[AccountServiceStatus] The account service cannot be reached.");
        s_Unreachable = true;
    }
}

bool AccountServiceStatus::IsKnownUnreachable() { return s_Unreachable; }

bool AccountServiceStatus::IsAvailable(const IAccountWebServerConfig* config) {
    return config && !config->AccountApiServerUrl().empty() && !s_Unreachable;
}

engine::Routine AccountServiceStatus::Recheck(std::shared_ptr<IAccountWebServerConfig> config) {
    if (!s_Unreachable || !config || config->AccountApiServerUrl().empty()) co_return;
    auto request = engine::WebRequest::Get(config->AccountApiServerUrl() + "/config/flow");
    request->SetTimeout(kRecheckSeconds);
    // Waits without a size check or deadline watcher, relying on the timeout set above.
    co_await request->SendWebRequest();
    NoteTransfer(*request);
    request->Dispose();
}

} // namespace VumoStore
