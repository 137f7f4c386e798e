/*
 * Turns an event into JSON, places it Base64-encoded in the track address and sends it as a GET
 * request from a coroutine. Super properties are stored once and merged into each later payload,
 * so register them before the first event that needs them. Started requests are remembered only
 * weakly, which lets FinishPendingRequests wait for them without keeping them alive.
 */
#include "app/bindings/Mixpanel/DefaultMixpanelPlatform.h"

#include "app/bindings/DeviceInfo/DeviceUtil.h"
#include "app/bindings/Mixpanel/AnalyticsMode.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/WebRequest.h"

#include <openssl/evp.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

namespace VumoMixpanelBinding {

namespace {

std::string NewGuid() {
    std::random_device device;
    std::mt19937_64 rng(((std::uint64_t)device() << 32) ^ device());
    std::uint64_t hi = rng(), lo = rng();
    // Replaces the first digit of the third group with 4: abcd becomes 4bcd.
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull; // version 4
    // Forces the top two bits to 10, so the fourth group begins with 8, 9, a or b: f123 becomes
    // b123.
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull; // variant 1
    // Room for 32 hex digits, 4 hyphens and the terminating null.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                  static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    return text;
}

// The request is taken by value so the coroutine shares ownership across the co_await; m_Pending
// holds only a weak pointer.
engine::Routine Send(std::shared_ptr<engine::WebRequest> request, bool logging) {
    auto operation = request->SendWebRequest();
    co_await operation;
    using Result = engine::WebRequest::Result;
    if (request->result() == Result::ConnectionError || request->result() == Result::ProtocolError) {
        engine::Debug::LogWarning("Error sending mixpanel event: " + request->error());
    } else {
        std::string body = request->downloadedText();
        auto first = body.find_first_not_of(" \t\r\n");
        auto last = body.find_last_not_of(" \t\r\n");
        // An all-blank body has no first character, and substr would throw on npos, so it becomes
        // an empty text. Only an exact "0" counts as a refusal: "0\n" does, "10" does not.
        std::string trimmed = first == std::string::npos ? std::string() : body.substr(first, last - first + 1);
        if (trimmed == "0") engine::Debug::LogWarning("Error on mixpanel processing event: " + body);
        else if (logging) engine::Debug::Log("Mixpanel processed event: " + body);
    }
    request->Dispose();
}

} // namespace

DefaultMixpanelPlatform::DefaultMixpanelPlatform(std::string token, std::string distinctId, bool enableLogging)
    : m_EnableLogging(enableLogging), m_Token(std::move(token)), m_DistinctID(std::move(distinctId)) {
    // The caller's id wins and is not stored. Otherwise the saved id is used, and a new one is
    // made only if none is saved; it is saved at once so later runs keep the same identity.
    if (m_DistinctID.empty()) {
        m_DistinctID = engine::PlayerPrefs::GetString(DistinctIdPrefsKey);
        if (m_DistinctID.empty()) {
            m_DistinctID = NewGuid();
            engine::PlayerPrefs::SetString(DistinctIdPrefsKey, m_DistinctID);
            engine::PlayerPrefs::Save();
        }
    }
}

void DefaultMixpanelPlatform::RegisterSuperProperties(const PropertyList& superProperties) {
    // Replaces the earlier set instead of merging with it, so the device properties have to be set
    // again afterwards.
    m_SuperProperties = superProperties;
    const std::string model = VumoDeviceInfo::DeviceUtil::DeviceModel();
    SetProperty(m_SuperProperties, "$model", model);
    SetProperty(m_SuperProperties, "mp_device_model", model);
    SetProperty(m_SuperProperties, "$os", VumoDeviceInfo::DeviceUtil::OperatingSystem());
}

// Later assignments win: an event property replaces a super property of the same name, and either
// can replace distinct_id or token. An overwritten key keeps its first position in the ordered
// object.
std::string DefaultMixpanelPlatform::BuildPayload(const std::string& eventName,
                                                  const VumoCore::Analytics::EventInfo* properties) const {
    nlohmann::ordered_json props = nlohmann::ordered_json::object();
    props["distinct_id"] = m_DistinctID;
    props["token"] = m_Token;
    for (const auto& [key, value] : m_SuperProperties) props[key] = value;
    if (properties)
        for (const auto& [key, value] : *properties) props[key] = value;
    nlohmann::ordered_json payload = nlohmann::ordered_json::object();
    payload["event"] = eventName;
    payload["properties"] = std::move(props);
    // The replace handler turns invalid UTF-8 into the replacement character, where the default
    // handler would throw.
    return payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void DefaultMixpanelPlatform::TrackEvent(const std::string& eventName,
                                         const VumoCore::Analytics::EventInfo* properties) {
    if (m_Token.empty()) {
        engine::Debug::LogError("Attempted to send an event without setting the Mixpanel.Token variable.");
        return;
    }
    const std::string format = MixpanelConstants::APIUrlFormat();
    // Ends quietly when no usable address is configured. A non-empty format is known to contain
    // "{0}", which the replacement below relies on.
    if (format.empty()) return;
    const std::string payload = BuildPayload(eventName, properties);
    if (m_EnableLogging) {
        // Neither the token nor the installation's id reaches the log.
        std::string shown = payload;
        for (const std::string* secret : {&m_Token, &m_DistinctID}) {
            // An empty search text matches at any position, so the loop below would never end.
            if (secret->empty()) continue;
            for (size_t at = 0; (at = shown.find(*secret, at)) != std::string::npos;)
                shown.replace(at, secret->size(), "***");
        }
        engine::Debug::Log("Sending mixpanel event: " + shown);
    }
    std::string url = format;
    // Base64 can contain "+", "/" and "=", which have meanings of their own in a URL, hence the
    // escaping. The 3 is the length of "{0}".
    url.replace(url.find("{0}"), 3, engine::WebRequest::EscapeURL(Base64(payload)));
    auto request = engine::WebRequest::Get(url);
    auto runner = Runner();
    if (!runner) return;
    // Clears out finished or destroyed requests before adding the new one, so the list does not
    // grow with each event sent.
    std::erase_if(m_Pending,
                  [](const std::weak_ptr<engine::WebRequest>& w) { return w.expired() || w.lock()->isDone(); });
    m_Pending.push_back(request);
    runner->StartCoroutine(Send(request, m_EnableLogging));
}

// Blocks the calling thread until no request is running or the time is up. It returns true at once
// for an empty list; false means some were still running, and they are not cancelled.
bool DefaultMixpanelPlatform::FinishPendingRequests(double realSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    auto running = [&] {
        for (auto& weak : m_Pending)
            if (auto r = weak.lock(); r && !r->isDone()) return true;
        return false;
    };
    while (running()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Requests are polled here because this loop holds the thread; the short sleep keeps it
        // from spinning.
        engine::WebRequest::PollAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

engine::Ref<MixpanelCoroutineRunner> DefaultMixpanelPlatform::Runner() {
    if (!m_CoroutineObject) {
        auto host = engine::GameObject::Create("Mixpanel Coroutines");
        // Keeps the host through scene loads, so a scene change does not destroy the object
        // running the coroutines.
        engine::Object::DontDestroyOnLoad(host);
        m_CoroutineObject = host->AddComponent<MixpanelCoroutineRunner>();
    }
    return m_CoroutineObject;
}

std::string DefaultMixpanelPlatform::Base64(const std::string& bytes) {
    // Each started group of 3 bytes gives 4 characters: 4 bytes need 4 * ((4 + 2) / 3) = 8.
    // EVP_EncodeBlock also writes a null after them, which lands on the string's own terminator
    // and is not in the returned length.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return out;
}

} // namespace VumoMixpanelBinding
