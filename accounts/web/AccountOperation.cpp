/*
 * Runs account web requests as coroutines on one shared runner component and tracks each as a
 * state, an error and a deadline. RunOperation and RunOperationWithAuth set Running and the
 * deadline, then start two routines: one does the request, the other cancels the operation when
 * the deadline passes. Request routines pass through Send, which records URL, status and body, and
 * Finish sets the outcome unless Cancel came first. The signed-in run may also refresh the tokens
 * through the configuration and repeat its request once. Both routines hold a shared pointer, so
 * the operation must be owned by one before it is run.
 */
#include "accounts/web/AccountOperation.h"

#include "accounts/web/AccountServiceStatus.h"

#include "screens/core/StoreContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

namespace VumoStore {

const char* ToString(AccountOperationState state) {
    switch (state) {
    case AccountOperationState::Unknown: return "Unknown";
    case AccountOperationState::Running: return "Running";
    case AccountOperationState::Complete: return "Complete";
    case AccountOperationState::Error: return "Error";
    }
    // Reached only by a value outside the enumerators, such as one cast from 7.
    return "Unknown";
}

const char* ToString(AccountOperationError error) {
    switch (error) {
    case AccountOperationError::None: return "None";
    case AccountOperationError::Unknown: return "Unknown";
    case AccountOperationError::AuthorizationFailed: return "AuthorizationFailed";
    case AccountOperationError::ResponseParsingFailed: return "ResponseParsingFailed";
    case AccountOperationError::RequestError: return "RequestError";
    case AccountOperationError::Cancelled: return "Cancelled";
    }
    return "Unknown";
}

// [SECTION] Runner

namespace {
engine::Ref<WebServiceCoroutineRunner> s_Runner;
// The constant is there for its initialiser, which registers the reset; after that reset the next
// Instance() call builds a new runner.
const bool kRunnerReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "accounts: web-service routine runner", [] { s_Runner = nullptr; });

// The action is taken by value so that it lives in the coroutine frame through the wait; a
// reference could dangle by then. An empty action is skipped.
engine::Routine DelayRoutine(float seconds, engine::Action action) {
    co_await engine::WaitForSeconds(seconds);
    if (action) action();
}
} // namespace

engine::Ref<WebServiceCoroutineRunner> WebServiceCoroutineRunner::Instance() {
    if (!s_Runner) {
        auto go = engine::GameObject::Create("WebServiceCoroutineRunner");
        s_Runner = go->AddComponent<WebServiceCoroutineRunner>();
        // The host object has to outlast scene changes, since requests in progress run on its
        // component.
        engine::Object::DontDestroyOnLoad(go);
    }
    return s_Runner;
}

void WebServiceCoroutineRunner::DelayForSeconds(float seconds, engine::Action action) {
    if (auto runner = Instance()) runner->StartCoroutine(DelayRoutine(seconds, std::move(action)));
}

void WebServiceCoroutineRunner::Delay(engine::Action action) { DelayForSeconds(0.1f, std::move(action)); }

// [SECTION] Operation base

AccountOperation::AccountOperation(std::shared_ptr<IAccountWebServerConfig> webServerConfig)
    : m_WebServerConfig(std::move(webServerConfig)) {}

// Send clears m_Request once its wait is over and disposes of the request itself, so only a
// transfer still under way is disposed of here.
AccountOperation::~AccountOperation() {
    if (m_Request) m_Request->Dispose();
}

// For a call at 12:00:00, Running gives 12:00:30 and Complete gives 12:10:00. Other states get the
// default DateTime, which HasExpiredData takes to mean that no expiry is set.
VumoUtils::DateTime AccountOperation::GetExpiresAt(AccountOperationState state) const {
    auto now = VumoUtils::DateTime::UtcNow();
    if (state == AccountOperationState::Running) return now.AddMilliseconds(DefaultTimeoutSeconds * 1000.0);
    if (state == AccountOperationState::Complete) return now.AddMilliseconds(DataLifetimeSeconds * 1000.0);
    return VumoUtils::DateTime();
}

// An operation in Error counts as expired at once and one in Unknown does not. For the other two
// states the first comparison keeps an unset deadline from looking like one long past.
bool AccountOperation::HasExpiredData() const {
    switch (m_State) {
    case AccountOperationState::Running:
    case AccountOperationState::Complete:
        return m_ExpiresAt > VumoUtils::DateTime() && m_ExpiresAt < VumoUtils::DateTime::UtcNow();
    case AccountOperationState::Error: return true;
    default: return false;
    }
}

void AccountOperation::Cancel() {
    if (m_State != AccountOperationState::Running) return;
    StoreContext::LogWarning("[[WebService]  Cancelled state set");
    // State and flag are set before the abort, so that whatever resumes because of it already
    // finds the operation cancelled. m_Request is null when no transfer is under way, for instance
    // during a token refresh.
    m_Cancelled = true;
    m_Error = AccountOperationError::Cancelled;
    m_State = AccountOperationState::Error;
    if (m_Request) m_Request->Abort();
}

void AccountOperation::Finish(AccountOperationState state, AccountOperationError error) {
    // Keeps Error / Cancelled final: a request routine that reaches its end after a cancel cannot
    // replace it with Complete.
    if (m_Cancelled) return;
    m_Error = error;
    m_State = state;
}

// RequestResult() returns the raw body; this is the masked form of it.
std::string AccountOperation::RequestResultForAnalytics() const {
    if (m_Error == AccountOperationError::ResponseParsingFailed || m_ResultUnreadable) return {};
    return AccountLogText::Masked(m_RequestResult);
}

void AccountOperation::RunOperation() {
    auto runner = WebServiceCoroutineRunner::Instance();
    if (!runner) {
        StoreContext::LogWarning("[WebService] Could not start coroutine");
        m_Error = AccountOperationError::Unknown;
        m_State = AccountOperationState::Error;
        return;
    }
    // State and deadline must be set before the routines start: the watcher loops only while the
    // state is Running and reads the deadline once, at its start.
    m_State = AccountOperationState::Running;
    m_ExpiresAt = GetExpiresAt(AccountOperationState::Running);
    runner->StartCoroutine(Hold(shared_from_this()));
    runner->StartCoroutine(TimeoutWatcher(shared_from_this()));
}

// Request() is a member coroutine that works through a plain this pointer; the shared pointer in
// this frame keeps the object alive until it ends, even if the caller drops its own.
engine::Routine AccountOperation::Hold(std::shared_ptr<AccountOperation> op) { co_await op->Request(); }

// The deadline is fixed for the whole run. In a signed-in operation the first attempt, the refresh
// and the repeat share it: after 12 and 10 seconds for the first two, 8 of the 30 are left for the
// repeat.
engine::Routine AccountOperation::TimeoutWatcher(std::shared_ptr<AccountOperation> op) {
    const VumoUtils::DateTime until = op->m_ExpiresAt;
    while (op->m_State == AccountOperationState::Running) {
        if (VumoUtils::DateTime::UtcNow() > until) {
            StoreContext::LogWarning("[WebService] Cancelling operation due to timeout...");
            op->Cancel();
            break;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine AccountOperation::Send(std::shared_ptr<engine::WebRequest> request) {
    // A cancel that came before this request, for example between two requests of one operation,
    // keeps it from being sent.
    if (m_Cancelled) co_return;
    m_RequestUrl = request->url();
    // From here until the wait ends, Cancel() and the destructor can reach the transfer.
    m_Request = request;
    request->SendWebRequest();
    while (!request->isDone()) {
        // A huge answer is cut off: it is nothing this client reads.
        if (request->downloadedBytes() > AccountWebServerConfig::MaxAnswerBytes) request->Abort();
        co_await engine::NextFrame();
    }
    m_Request.reset();
    // Leaves before anything is recorded, so a cancelled or timed-out transfer changes neither the
    // stored result nor the service status.
    if (m_Cancelled) {
        StoreContext::LogWarning("[WebService] Operation was cancelled. Ignoring web request return.");
        request->Dispose();
        co_return;
    }
    AccountServiceStatus::NoteTransfer(*request);
    m_ResponseCode = request->responseCode();
    // The size is checked again because the last bytes may arrive after the loop's final check.
    // The values are read before Dispose() releases the request.
    m_RequestResult =
        request->downloadedBytes() > AccountWebServerConfig::MaxAnswerBytes ? std::string() : request->downloadedText();
    m_RequestSucceeded = AccountWebServerConfig::IsRequestSuccessful(*request);
    request->Dispose();
}

void AccountOperation::LogState() const {
    const std::string url = AccountLogText::WithoutQuery(m_RequestUrl);
    const std::string received = AccountLogText::Masked(m_RequestResult);
    if (m_State == AccountOperationState::Error) {
        StoreContext::LogWarning(std::string("[WebService] Request ") + ToString(m_State) + " (" + url +
                                 ") :\n  error = " + ToString(m_Error) + ". \n  response code = " +
                                 std::to_string(m_ResponseCode) + ".\n  received data = " + received + ".");
    } else if (m_ResponseCode < 1 && m_RequestResult.empty()) {
        StoreContext::Log(std::string("[WebService] Request ") + ToString(m_State) + " (" + url + ")");
    } else {
        StoreContext::Log(std::string("[WebService] Request ") + ToString(m_State) + " (" + url +
                          ") :\n  response code = " + std::to_string(m_ResponseCode) +
                          ".\n  received data = " + received + ".");
    }
}

// The form should be JSON to be useful in the log; for other text Masked() gives only the byte
// count.
void AccountOperation::LogRequestData(const std::string& debugForm) const {
    StoreContext::Log(std::string("[WebService] Request ") + ToString(m_State) + " (" +
                      AccountLogText::WithoutQuery(m_RequestUrl) +
                      ") :\n  sending data = " + AccountLogText::Masked(debugForm) + ".");
}

// [SECTION] Signed-in operations

std::string AccountAuthOperation::AccessTokenOrEmpty() const {
    // An empty result makes CreateRequest leave out the Authorization header.
    auto token = m_WebServerConfig ? m_WebServerConfig->AccessToken() : std::nullopt;
    return token.value_or(std::string());
}

void AccountAuthOperation::RunOperationWithAuth() {
    auto runner = WebServiceCoroutineRunner::Instance();
    if (!runner) {
        StoreContext::LogError("[AccountOperation][Error] Could not start coroutine");
        m_Error = AccountOperationError::Unknown;
        m_State = AccountOperationState::Error;
        return;
    }
    // Only the refresh token is required. A missing access token is no obstacle, since a refused
    // first attempt leads to a refresh.
    if (!m_WebServerConfig || !m_WebServerConfig->RefreshToken()) {
        StoreContext::LogError("[AccountOperation][Error] Cannot start an authenticated operation without a token.");
        m_Error = AccountOperationError::Unknown;
        m_State = AccountOperationState::Error;
        return;
    }
    m_State = AccountOperationState::Running;
    m_ExpiresAt = GetExpiresAt(AccountOperationState::Running);
    runner->StartCoroutine(AuthorizedRun(shared_from_this()));
    runner->StartCoroutine(TimeoutWatcher(shared_from_this()));
}

engine::Routine AccountAuthOperation::AuthorizedRun(std::shared_ptr<AccountOperation> base) {
    // The cast holds because RunOperationWithAuth, a member of this class, is what starts the
    // routine with its own object.
    auto* op = static_cast<AccountAuthOperation*>(base.get());
    co_await op->RunOperationImpl();
    // Running together with AuthorizationFailed is the request's signal for a refresh; any other
    // combination ends the run here.
    if (op->m_State != AccountOperationState::Running || op->m_Error != AccountOperationError::AuthorizationFailed)
        co_return;
    const std::string url = AccountLogText::WithoutQuery(op->m_RequestUrl);
    StoreContext::Log("[AccountOperation][Info] Authorization Failed, Refreshing tokens for " + url);
    auto config = op->m_WebServerConfig;
    // Does nothing if a refresh is already under way, so several refused operations wait below for
    // the same one.
    config->FetchToken();
    while (config->IsFetchingToken() && op->m_State == AccountOperationState::Running) co_await engine::NextFrame();
    if (op->m_State != AccountOperationState::Running) co_return; // cancelled meanwhile
    if (!config->AccessToken()) {
        StoreContext::Log("[AccountOperation][Info] Refreshing token failed for " + url + ".");
        op->Finish(AccountOperationState::Error, AccountOperationError::AuthorizationFailed);
        co_return;
    }
    StoreContext::Log("[AccountOperation][Info] Refreshing token was successful for " + url);
    // Cleared so that the check after the repeat sees the second attempt's error and not the
    // first's.
    op->m_Error = AccountOperationError::None;
    co_await op->RunOperationImpl();
    // A second refusal is final, which limits a run to one refresh.
    if (op->m_State == AccountOperationState::Running && op->m_Error == AccountOperationError::AuthorizationFailed)
        op->Finish(AccountOperationState::Error, AccountOperationError::AuthorizationFailed);
}

} // namespace VumoStore
