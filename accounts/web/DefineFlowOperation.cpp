/*
 * Fetches the flow definition with two coroutines that share one operation: one sends the request
 * and reads the answer, the other watches the deadline. They meet only in m_State. Whichever moves
 * it away from Running first decides the outcome, and the other then stops without changing it.
 * Install puts Start behind the configuration model's factory, so GetUrl, Start and the routines
 * run in that order. Callers poll the state and read the parsed definition once it is Complete.
 */
#include "accounts/web/DefineFlowOperation.h"

#include "accounts/web/AccountServiceStatus.h"
#include "accounts/web/AccountWebServerConfig.h"

#include "screens/apps/AppInfoUtil.h"
#include "screens/core/CoroutineRunner.h"
#include "screens/core/StoreContext.h"
#include "screens/core/StoreModel.h"

#include <nlohmann/json.hpp>

namespace VumoStore::Accounts {

// Both flows are stored as JSON in the shape a service answer has, so the readers below parse a
// ready-made definition just as they parse a fetched one.
StoreDefineFlow MakeStoreDefineFlow(const std::optional<SettingsFlow>& settings,
                                    const UpdateVersionFlow& updateVersion) {
    StoreDefineFlow flow;
    flow.SettingsFlow = settings.value_or(SettingsFlow::Presets::Default()).ToJson();
    flow.UpdateVersionFlow = updateVersion.ToJson();
    flow.ABTestListConfiguration = {{"tests", nlohmann::json::array()}};
    return flow;
}

std::string DefineFlowOperation::GetUrl(const std::string& serverUrl, const std::string& platform) {
    // The empty address is passed on to Start, which turns it into an immediate RequestError.
    if (serverUrl.empty()) return {};
    auto e = [](const std::string& v) { return engine::WebRequest::EscapeURL(v); };
    std::string url = serverUrl + "/config/flow?appVersion=" + e(AppInfoUtil::VersionString()) +
                      "&locale=" + e(AccountWebServerConfig::DeviceLocale()) + "&platform=" + e(platform);
    std::string productLine = AccountWebServerConfig::ConfigProductLine();
    if (!productLine.empty()) url += "&productLine=" + e(productLine);
    return url;
}

std::shared_ptr<DefineFlowOperation> DefineFlowOperation::Start(const std::string& url) {
    auto op = std::make_shared<DefineFlowOperation>(url);
    auto runner = CoroutineRunner::Instance();
    if (!runner) return op;
    // The deadline and Running must be in place before the routines start: the watcher ends at
    // once in any other state, and it compares the clock with this deadline.
    op->m_ExpiresAt = VumoUtils::DateTime::UtcNow().AddMilliseconds(30'000.0);
    op->m_State = OperationState::Running;
    if (url.empty()) {
        // No server is configured: nothing leaves the device, the offline copy serves.
        op->m_State = OperationState::Error;
        op->m_Error = DefineFlowOperationError::RequestError;
        return op;
    }
    runner->StartCoroutine(RequestRoutine(op));
    runner->StartCoroutine(TimeoutWatcher(op));
    return op;
}

void DefineFlowOperation::Install() {
    ConfigModel::DefaultCreateDefineFlowOperation() = [](const std::string& serverUrl, const std::string& platform) {
        // Read inside the lambda, so the address is looked up anew for each operation; when it is
        // not empty it wins over the one the model passes.
        const std::string local = AccountWebServerConfig::ConfiguredServerUrl();
        return std::static_pointer_cast<IDefineFlowOperation>(
            Start(GetUrl(local.empty() ? serverUrl : local, platform)));
    };
}

DefineFlowOperation::~DefineFlowOperation() {
    // Only RequestRoutine sets m_Request, and it clears it once the transfer is done while holding
    // a reference to the operation. A request is therefore left here only when that routine was
    // dropped midway.
    if (m_Request) m_Request->Dispose();
}

void DefineFlowOperation::Cancel() {
    // An operation that has already ended keeps its result; a late cancel does not turn Complete
    // into Error.
    if (m_State != OperationState::Running) return;
    StoreContext::LogWarning("[DefineFlowOperation] Cancelled state set");
    m_Error = DefineFlowOperationError::Cancelled;
    // The state changes before the abort, so that the request routine finds it is no longer
    // Running when the transfer ends and leaves the Cancelled error alone.
    m_State = OperationState::Error;
    if (m_Request) m_Request->Abort();
}

bool DefineFlowOperation::ForceAccountCreation() const {
    return SettingsFlow(m_DefineFlow.SettingsFlow).ForceAccountCreation();
}

UpdateVersion DefineFlowOperation::UpdateVersionFlow() const {
    return Accounts::UpdateVersionFlow(m_DefineFlow.UpdateVersionFlow).Version();
}

bool DefineFlowOperation::ReadAnswer(const std::string& text, StoreDefineFlow& flow) {
    // With exceptions off, malformed text gives a discarded value, which is not an object either;
    // arrays and plain values fail the same test.
    nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (!answer.is_object()) return false;
    flow = StoreDefineFlow::FromJson(answer);
    return true;
}

std::string DefineFlowOperation::FormattedData() const {
    // Before an answer has arrived the raw text is empty, which does not parse, so the result is
    // an empty string.
    nlohmann::json j = nlohmann::json::parse(m_RawData, nullptr, false);
    return j.is_discarded() ? std::string() : j.dump(2);
}

engine::Routine DefineFlowOperation::TimeoutWatcher(std::shared_ptr<DefineFlowOperation> op) {
    while (op->m_State == OperationState::Running) {
        if (VumoUtils::DateTime::UtcNow() > op->m_ExpiresAt) {
            StoreContext::LogWarning("[DefineFlowOperation] Cancelling due to timeout...");
            op->Cancel();
            break;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine DefineFlowOperation::RequestRoutine(std::shared_ptr<DefineFlowOperation> op) {
    StoreContext::Log("[DefineFlowOperation] Sending request: url = " + op->m_Url);
    auto request = engine::WebRequest::Get(op->m_Url);
    op->m_Request = request;
    request->SendWebRequest();
    while (!request->isDone()) {
        // Checked once a frame, so the received size can pass the limit by whatever arrived since
        // the last frame.
        if (request->downloadedBytes() > MaxAnswerBytes) request->Abort();
        co_await engine::NextFrame();
    }
    // From here the local pointer alone owns the request for this routine, so neither Cancel nor
    // the destructor touches it after the Dispose calls below.
    op->m_Request.reset();
    if (op->m_State != OperationState::Running) {
        StoreContext::LogWarning("[DefineFlowOperation] Operation was cancelled. Ignoring web request return.");
        request->Dispose();
        co_return;
    }
    // Comes after the cancellation check, so a cancelled or timed-out transfer is not noted.
    AccountServiceStatus::NoteTransfer(*request);
    if (!AccountWebServerConfig::IsRequestSuccessful(*request)) {
        op->m_Error = DefineFlowOperationError::RequestError;
        op->m_State = OperationState::Error;
        StoreContext::LogWarning("[DefineFlowOperation] Request failed: status = " +
                                 std::to_string(request->responseCode()) + ", error='" + request->error() + "'");
        request->Dispose();
        co_return;
    }
    const std::string text = request->downloadedText();
    request->Dispose();
    if (!ReadAnswer(text, op->m_DefineFlow)) {
        op->m_Error = DefineFlowOperationError::JsonError;
        op->m_State = OperationState::Error;
        StoreContext::LogWarning("[DefineFlowOperation] Request failed: exception = not a JSON object - data = " +
                                 std::to_string(text.size()) + " bytes");
        co_return;
    }
    op->m_Error = DefineFlowOperationError::None;
    // The same field now changes meaning, from the 30-second deadline of the request to the ten
    // minutes the answer stays valid. The watcher is not confused, as nothing suspends before the
    // state leaves Running.
    op->m_ExpiresAt = VumoUtils::DateTime::UtcNow().AddMilliseconds(600'000.0);
    op->m_RawData = text;
    op->m_LastUpdateAt = VumoUtils::DateTime::UtcNow();
    // Set last, so whoever sees Complete also finds the definition, raw text and times filled in.
    op->m_State = OperationState::Complete;
    StoreContext::Log("[DefineFlowOperation] Request complete: data = " + text);
}

} // namespace VumoStore::Accounts
