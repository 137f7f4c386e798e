// HostedAssetBundleHostProvider: the lookup URL, the request and the deadline routines.
#include "framework/core/AssetBundles/HostedAssetBundleHostProvider.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"
#include "engine/net/WebRequest.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace VumoCore::AssetBundles {

namespace {
// Asks a configuration server which asset host to use and holds the answer for a limited time.
// Create starts two routines on the same runner: one sends the request and reads the JSON answer,
// the other watches the deadline. They work together through the state alone: whichever first
// moves it away from Running decides the outcome, and the other then stops or ignores its result.
// App facts for the query come from a settable hook and are escaped on their way into the URL.
std::string Value(const HostedAssetBundleHostProvider::AppInfo& info, const char* key) {
    auto it = info.find(key);
    return it == info.end() ? std::string() : engine::WebRequest::EscapeURL(it->second);
}
} // namespace

std::function<void(HostedAssetBundleHostProvider::AppInfo*)>& HostedAssetBundleHostProvider::CollectAppInfo() {
    static auto* hook = new std::function<void(AppInfo*)>();
    return *hook;
}

std::shared_ptr<HostedAssetBundleHostProvider> HostedAssetBundleHostProvider::Create(
    const engine::Ref<engine::Component>& runner, std::string url) {
    auto provider = std::shared_ptr<HostedAssetBundleHostProvider>(new HostedAssetBundleHostProvider(std::move(url)));
    // State and deadline are set before the routines start, because both of them take any state
    // but Running as a sign that the lookup is over.
    provider->m_State = HostProviderState::Running;
    provider->m_ExpiresAt = GetExpiresAt(HostProviderState::Running);
    provider->m_RequestRoutine.Start(runner, Request(provider));
    // The deadline is passed by value, as Request overwrites m_ExpiresAt when a result arrives.
    provider->m_DeadlineRoutine.Start(runner, CancelAt(provider, provider->m_ExpiresAt));
    return provider;
}

HostedAssetBundleHostProvider::~HostedAssetBundleHostProvider() = default;

std::string HostedAssetBundleHostProvider::GetRequestUrl(const std::string& serverUrl) {
    // An empty server address stays empty instead of becoming a bare path; Request then ends in
    // Error without sending anything.
    if (serverUrl.empty()) return {};
    AppInfo info;
    // With no hook installed the facts stay empty and the query is still built.
    if (auto& collect = CollectAppInfo()) collect(&info);
    std::string base = serverUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // A missing fact keeps its parameter with an empty value. With just version 1.2 and locale en
    // known, the query is "appVersion=1.2&locale=en&platform=&bundleId=".
    std::string url = base + "/config/hab?appVersion=" + Value(info, AppInfoAppVersionKey) +
                      "&locale=" + Value(info, AppInfoLocaleKey) + "&platform=" + Value(info, AppInfoPlatformKey) +
                      "&bundleId=" + Value(info, AppInfoBundleIdKey);
    std::string productLine = Value(info, AppProductLineKey);
    // Unlike the four above, this parameter is left out altogether when it has no value.
    if (!productLine.empty()) url += "&productLine=" + productLine;
    return url;
}

HostedAssetBundleHostProvider::TimePoint HostedAssetBundleHostProvider::GetExpiresAt(HostProviderState state) {
    switch (state) {
    case HostProviderState::Running: return engine::Clock::UtcNow() + std::chrono::seconds(RunningSeconds);
    case HostProviderState::Complete:
    case HostProviderState::Error: return engine::Clock::UtcNow() + std::chrono::seconds(ResultSeconds);
    case HostProviderState::Unknown: break;
    }
    // The minimum time stands for "no expiry set", and HasExpiredData reads it that way.
    return TimePoint::min();
}

bool HostedAssetBundleHostProvider::HasExpiredData() const {
    // Only finished lookups expire; a running one is ended by CancelAt instead.
    if (m_State != HostProviderState::Complete && m_State != HostProviderState::Error) return false;
    if (m_ExpiresAt == TimePoint{} || m_ExpiresAt == TimePoint::min()) return false;
    // Strictly later: at the exact expiry time the answer is still valid.
    return m_ExpiresAt < engine::Clock::UtcNow();
}

void HostedAssetBundleHostProvider::Cancel() {
    if (m_State != HostProviderState::Running) return;
    engine::Debug::LogWarning("[HostedAssetBundleHostProvider] Cancelled state set");
    // Changes just the state and does not abort the web request; Request notices the change when
    // it resumes. m_ExpiresAt keeps the running deadline, so after a timeout the result counts as
    // expired straight away, and the next GetHostProvider begins a new lookup, while a failed
    // request is kept for ResultSeconds.
    m_State = HostProviderState::Error;
}

bool HostedAssetBundleHostProvider::ReadAnswer(std::string_view body, std::string& host) {
    host.clear();
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so returns false below.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object()) return false;
    const auto hab = answer.find("hab");
    if (hab == answer.end() || !hab->is_object()) return false;
    const auto name = hab->find("host");
    if (name == hab->end() || !name->is_string()) return false;
    // The expected form is {"hab": {"host": "name"}}. An empty host string is accepted here, and
    // the adaptor then falls back to its default host.
    host = name->get<std::string>();
    return true;
}

engine::Routine HostedAssetBundleHostProvider::Request(std::shared_ptr<HostedAssetBundleHostProvider> self) {
    if (self->m_Url.empty()) {
        self->m_State = HostProviderState::Error;
        self->m_ExpiresAt = GetExpiresAt(HostProviderState::Error);
        engine::Debug::LogWarning("[HostedAssetBundleHostProvider] Url is empty.");
        co_return;
    }
    engine::Debug::Log("[HostedAssetBundleHostProvider] Sending request: url = " + self->m_Url);
    self->m_WebRequest = engine::WebRequest::Get(self->m_Url);
    // The lookup gives up after 30 s; the request itself is bounded too, so a silent server cannot
    // hold it for ever.
    self->m_WebRequest->SetTimeout(RunningSeconds * 2);
    auto sent = self->m_WebRequest->SendWebRequest();
    co_await sent;
    auto request = self->m_WebRequest;
    // An answer that comes after the cancellation must not turn Error back into Complete, but the
    // request still has to be disposed of below.
    if (self->m_State != HostProviderState::Running) {
        engine::Debug::LogWarning(
            "[HostedAssetBundleHostProvider] Operation was cancelled. Ignoring web request return.");
    } else if (request->result() != engine::WebRequest::Result::Success) {
        self->m_State = HostProviderState::Error;
        self->m_ExpiresAt = GetExpiresAt(HostProviderState::Error);
        engine::Debug::LogWarning("[HostedAssetBundleHostProvider] Request failed: status = " +
                                  std::to_string(request->responseCode()) + ", error='" + request->error() + "'");
    } else {
        // A reference into the request's own text, so the request is disposed of only after its
        // last use.
        const std::string& body = request->downloadedText();
        std::string host;
        if (ReadAnswer(body, host)) {
            self->m_HostName = host;
            engine::Debug::Log("[HostedAssetBundleHostProvider] Request complete: hostname = " + host +
                               " (rawdata = " + body + ")");
            self->m_State = HostProviderState::Complete;
            self->m_ExpiresAt = GetExpiresAt(HostProviderState::Complete);
        } else {
            self->m_State = HostProviderState::Error;
            self->m_ExpiresAt = GetExpiresAt(HostProviderState::Error);
            engine::Debug::LogWarning("[HostedAssetBundleHostProvider] Request response parsing failed: data = " +
                                      body);
        }
    }
    // Reached on success, on failure and after a cancellation alike.
    request->Dispose();
    self->m_WebRequest.reset();
}

engine::Routine HostedAssetBundleHostProvider::CancelAt(std::shared_ptr<HostedAssetBundleHostProvider> self,
                                                        TimePoint deadline) {
    // Checks once a frame and ends by itself as soon as Request has set a result.
    while (self->m_State == HostProviderState::Running) {
        if (engine::Clock::UtcNow() > deadline) {
            engine::Debug::LogWarning("[HostedAssetBundleHostProvider] Cancelling due to timeout...");
            self->Cancel();
            break;
        }
        co_await engine::NextFrame();
    }
}

} // namespace VumoCore::AssetBundles

namespace {
const bool kHostedAssetBundleHostProviderReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: hosted bundle app facts", [] {
        // Until a hook is installed again, GetRequestUrl leaves the app facts blank.
        VumoCore::AssetBundles::HostedAssetBundleHostProvider::CollectAppInfo() = nullptr;
    });
} // namespace
