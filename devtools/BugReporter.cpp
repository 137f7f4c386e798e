/*
 * Gathers a report from subscribed handlers and posts it to a configured service without blocking
 * the frame loop. Sending starts a web request and installs a per-frame hook, which polls until
 * the request is done, then removes itself and logs the outcome. The base URL must be set before
 * sending. It and the timeout live outside the instance, so they survive its destruction.
 */
#include "devtools/BugReporter.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace VumoDebug {

namespace {
std::unique_ptr<BugReporter> s_Reporter;
std::string s_BaseUrl;
int s_TimeoutSeconds = BugReporter::kDefaultTimeoutSeconds;
} // namespace

BugReporter& BugReporter::Instance() {
    if (!s_Reporter) s_Reporter = std::make_unique<BugReporter>();
    return *s_Reporter;
}

void BugReporter::Destroy() { s_Reporter.reset(); }

BugReporter::~BugReporter() {
    // The hook's callback captures this object, so it must be gone before the object is. An id of
    // 0 means that no hook is installed.
    if (m_PollHook) engine::Engine::RemovePhaseHook(m_PollHook);
    if (m_Request) m_Request->Dispose();
}

void BugReporter::Unsubscribe(const void* owner) {
    std::erase_if(OnCreateBugReport, [owner](const auto& s) { return s.first == owner; });
}

void BugReporter::SetServiceBaseUrl(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    s_BaseUrl = std::move(url);
}
const std::string& BugReporter::serviceBaseUrl() { return s_BaseUrl; }
std::string BugReporter::GetExportUrl() { return s_BaseUrl + kExportPath; }
// Values below 1 become 1. A request already under way keeps the timeout it started with.
void BugReporter::SetTimeoutSeconds(int seconds) { s_TimeoutSeconds = std::max(1, seconds); }

BugReport BugReporter::CreateBugReport() {
    BugReport report;
    // Iterates over a copy, so a handler may unsubscribe during the loop without invalidating it;
    // one removed that way is still called this time.
    auto subscribers = OnCreateBugReport;
    for (auto& [owner, handler] : subscribers) handler(report);
    return report;
}

void BugReporter::SendBugReport() {
    if (IsSendingBugReport()) return;
    if (s_BaseUrl.empty()) {
        engine::Debug::LogWarning("[Export] No support service is configured; the report stays on the device");
        return;
    }
    std::string text = CreateBugReport().ToJsonString();
    std::string url = GetExportUrl();
    m_Request = engine::WebRequest::Post(url, std::move(text), "application/json");
    m_Request->SetTimeout(s_TimeoutSeconds);
    engine::Debug::Log("[Export] Starting upload to " + url + "...");
    m_Request->SendWebRequest();
    m_PollHook = engine::Engine::AddPhaseHook(engine::FramePhase::AfterLateUpdate, [this] { Poll(); });
}

void BugReporter::Poll() {
    if (!m_Request || !m_Request->isDone()) return;
    // Taking the request out of the member first makes a later poll return early, while the local
    // pointer keeps it alive for reading the answer.
    std::shared_ptr<engine::WebRequest> request = std::move(m_Request);
    engine::Engine::RemovePhaseHook(m_PollHook);
    m_PollHook = 0;
    long code = request->responseCode();
    if (request->result() == engine::WebRequest::Result::ConnectionError || code >= 400) {
        std::string status = request->error().empty() ? std::to_string(code) : request->error();
        engine::Debug::LogWarning("[Export] Upload failed: status = " + status);
    } else {
        const std::string& body = request->downloadedText();
        // With exceptions turned off, a malformed or empty body yields a discarded value, handled
        // below, instead of throwing inside the frame loop.
        nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
        if (answer.is_discarded() || !answer.is_object()) {
            engine::Debug::Log("[Export] Request failed: data = " + body);
        } else {
            // Each field is checked for presence and type before it is read, as a mismatched get
            // would throw. A missing status counts as 0, hence as failure.
            int status =
                answer.contains("status") && answer["status"].is_number_integer() ? answer["status"].get<int>() : 0;
            std::string title = answer.contains("errorTitle") && answer["errorTitle"].is_string()
                                    ? answer["errorTitle"].get<std::string>()
                                    : "";
            std::string description = answer.contains("errorDescription") && answer["errorDescription"].is_string()
                                          ? answer["errorDescription"].get<std::string>()
                                          : "";
            // Success needs both signs: a 200 whose body says status 0 is logged as failed, with
            // the title if there is one, otherwise with the raw body.
            if (status == 1 && code == 200) engine::Debug::Log("[Export] Upload complete");
            else if (title.empty()) engine::Debug::Log("[Export] Request failed: data = " + body);
            else engine::Debug::Log("[Export] Request failed: error = " + title + ": " + description);
        }
    }
    request->Dispose();
}

} // namespace VumoDebug
