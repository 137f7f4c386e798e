// DownloadRegionOperation: the check's routine and its completion (log lines, analytics event,
// callback).
#include "framework/core/DownloadRegion/DownloadRegionOperation.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/DownloadRegion/IpApiPrefs_Generated.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"
#include "engine/net/WebRequest.h"

#include <nlohmann/json.hpp>

namespace VumoCore::DownloadRegion {

namespace {

// Decides the download region in one coroutine, started by Create. Run tries the device's region
// code first and sends a web request only if that code is not restricted and a key exists.
// ReadAnswer turns the response body into a region, and each path through Run ends in Complete,
// which reports the result and then calls the callback. The result must be stored before Complete
// is called, since the log lines and the event are built from it.
std::string WithoutTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

// The key must never appear in a log or an analytics value, whatever a server echoes back.
std::string Scrub(std::string text, const std::string& key) {
    // An empty key would match at every position, and the loop below would never end.
    if (key.empty()) return text;
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), "***");
    return text;
}

} // namespace

std::string ToString(DownloadRegion region) {
    switch (region) {
    case DownloadRegion::Unknown: return "Unknown";
    case DownloadRegion::Restricted: return "Restricted";
    case DownloadRegion::NotRestricted: return "NotRestricted";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Unknown";
}

std::function<std::string()>& DownloadRegionOperation::GetDeviceRegionCodeFunc() {
    // Allocated once and never deleted, so the hook stays usable while other static objects are
    // destroyed at exit.
    static auto* hook = new std::function<std::string()>();
    return *hook;
}

DownloadRegionOperation::DownloadRegionOperation(TimePoint expiresAt, CompleteCallback onComplete)
    : m_ExpiresAt(expiresAt), m_OnComplete(std::move(onComplete)) {}

std::shared_ptr<DownloadRegionOperation> DownloadRegionOperation::Create(const engine::Ref<engine::Component>& runner,
                                                                         TimePoint expiresAt,
                                                                         CompleteCallback onComplete) {
    // The constructor is private, so std::make_shared could not reach it.
    auto op = std::shared_ptr<DownloadRegionOperation>(new DownloadRegionOperation(expiresAt, std::move(onComplete)));
    if (!runner) {
        op->m_Status = OperationStatus::Complete;
        return op;
    }
    // Must come before StartCoroutine: the first step may already complete the operation, and
    // setting Running afterwards would leave it waiting for ever.
    op->m_Status = OperationStatus::Running;
    runner->StartCoroutine(Run(op));
    return op;
}

bool DownloadRegionOperation::IsExpired() const {
    // A default TimePoint means no expiry. A running check does not expire, however long it takes.
    if (m_Status == OperationStatus::Running || m_ExpiresAt == TimePoint{}) return false;
    return m_ExpiresAt < engine::Clock::UtcNow();
}

bool DownloadRegionOperation::IsRegionCodeInRestrictedRegion(const std::string& code) {
    if (code.empty()) {
        engine::Debug::LogWarning(
            "[DownloadRegionOperation] Could not get region code. Make sure that GetDeviceRegionCodeFunc is set.");
        return false;
    }
    // The comparison is exact and case-sensitive: "HK" matches, "hk" does not.
    return code == "CN" || code == "TW" || code == "HK" || code == "MO";
}

std::string DownloadRegionOperation::IpApiKey() {
    auto prefs = IpApiPrefs_Generated::Instance();
    if (!prefs) {
        engine::Debug::LogWarning(
            "[DownloadRegionOperation] IpApiPrefs_Generated not found: no ip-api key will be sent. Set the key in the "
            "ip-api test window of the authoring tool, or with the ip-api key option of the build.");
        return {};
    }
    return prefs->IpApiKey();
}

// The routine holds its own shared_ptr, so the operation stays alive across the co_await even if
// the caller drops it.
engine::Routine DownloadRegionOperation::Run(std::shared_ptr<DownloadRegionOperation> self) {
    auto& hook = GetDeviceRegionCodeFunc();
    std::string regionCode = hook ? hook() : std::string();
    // Only a restricted code settles the check here. An empty or unrestricted one, such as "US",
    // still goes on to the service.
    if (IsRegionCodeInRestrictedRegion(regionCode)) {
        self->m_Result = DownloadRegion::Restricted;
        self->Complete(regionCode, "", 0);
        co_return;
    }
    const std::string key = IpApiKey();
    if (key.empty()) {
        // The result is still Unknown here, and response code 0 shows that no request was made.
        self->Complete(regionCode, "Wrong ip-api key!", 0);
        co_return;
    }
    auto prefs = IpApiPrefs_Generated::Instance();
    // Trailing slashes are cut so that a base URL ending in "/" does not give "//json/". The key
    // is escaped because a character such as "&" would otherwise end the parameter.
    const std::string url = WithoutTrailingSlashes(prefs ? prefs->IpApiUrl() : IpApiPrefs_Generated::DefaultIpApiUrl) +
                            "/json/?fields=16386&key=" + engine::WebRequest::EscapeURL(key);
    auto request = engine::WebRequest::Get(url);
    request->SetTimeout(RequestsTimeoutInSeconds);
    request->SetRequestHeader("Content-Type", "application/json");
    auto sent = request->SendWebRequest();
    co_await sent;

    const std::int64_t responseCode = request->responseCode();
    std::string message;
    if (request->result() != engine::WebRequest::Result::Success) {
        message = request->error();
    } else {
        // The body is the default message; ReadAnswer replaces it only when the text cannot be
        // used.
        message = request->downloadedText();
        self->m_Result = ReadAnswer(request->downloadedText(), message);
    }
    // The response code, error and body have all been read by now.
    request->Dispose();
    self->Complete(regionCode, Scrub(message, key), responseCode);
}

DownloadRegion DownloadRegionOperation::ReadAnswer(const std::string& body, std::string& message) {
    try {
        const nlohmann::json answer = nlohmann::json::parse(body);
        if (!answer.is_object()) throw std::runtime_error("the answer is not a JSON object");
        // A missing field becomes empty, but one of another type, such as a numeric status, throws
        // and ends in the catch below.
        const IpApiResponseJson fields{answer.value("status", std::string()),
                                       answer.value("countryCode", std::string())};
        if (fields.status != "success") return DownloadRegion::Unknown;
        // A successful answer without a country code counts as NotRestricted. The empty test comes
        // first to avoid a second warning about a missing region code.
        return !fields.countryCode.empty() && IsRegionCodeInRestrictedRegion(fields.countryCode)
                   ? DownloadRegion::Restricted
                   : DownloadRegion::NotRestricted;
    } catch (const std::exception& e) {
        message = e.what();
        return DownloadRegion::Unknown;
    }
}

void DownloadRegionOperation::Complete(const std::string& regionCode, const std::string& message,
                                       std::int64_t responseCode) {
    if (m_Result == DownloadRegion::Unknown) {
        engine::Debug::Log("[DownloadRegionOperation] Ip-Api Message: " + message);
        engine::Debug::Log("[DownloadRegionOperation] Ip-Api ResponseCode: " + std::to_string(responseCode));
    }
    Analytics::EventInfo info{
        {"Result", ToString(m_Result)},
        {"RegionCode", regionCode},
        {"IpApiTestMessage", message},
        {"IpApiTestResponseCode", responseCode},
    };
    Analytics::AnalyticsService::TrackEvent(Event_DownloadRegion, info);
    engine::Debug::Log("[DownloadRegionOperation] Result: " + ToString(m_Result));
    // Set before the callback, so that the callback sees a finished operation.
    m_Status = OperationStatus::Complete;
    if (m_OnComplete) m_OnComplete(*this);
}

} // namespace VumoCore::DownloadRegion

namespace {
// Initialising this constant registers a reset function that empties the region code hook.
const bool kDownloadRegionOperationReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: device region hook", [] {
        VumoCore::DownloadRegion::DownloadRegionOperation::GetDeviceRegionCodeFunc() = nullptr;
    });
} // namespace
