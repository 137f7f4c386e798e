/*
 * Supplies account requests with the server address, client credential, tokens and headers, and
 * masks text for the log. Tokens live in secure storage, not in the object, so configurations of
 * the base class share them, and a refresh token is also copied to the shared keychain. FetchToken
 * exchanges the refresh token for a new pair in a routine guarded by a shared flag, which waiting
 * operations poll. CreateRequest builds the requests and IsRequestSuccessful judges their outcome.
 */
#include "accounts/web/AccountWebServerConfig.h"

#include "accounts/internal/Base64.h"
#include "accounts/model/SharedKeychainUtil.h"
#include "accounts/web/AccountEndpoints.h"
#include "accounts/web/AccountOperation.h"

#include "screens/core/StoreContext.h"
#include "screens/core/StorePrefs.h"

#include "framework/core/Localization/Locale.h"
#include "framework/core/Platform/PlatformUtil.h"

#include "engine/input/SystemInfo.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/SecureStorage.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace VumoStore {

namespace {

// Returns null when the preferences are missing or their lookup throws a logic_error; callers then
// fall back to empty strings. The pointer is not owned by the caller.
const StoreWebServicePrefs* WebServicePrefs() {
    try {
        if (auto prefs = StorePrefs::Instance()) return &prefs->WebService();
    } catch (const std::logic_error&) {}
    return nullptr;
}

// The setters write to storage under fixed keys, so a temporary object is enough and the refresh
// routine needs no live configuration. Two empty strings delete both tokens.
void StoreTokens(const std::string& access, const std::string& refresh) {
    AccountWebServerConfig probe("", "", 0);
    probe.SetAccessToken(access);
    probe.SetRefreshToken(refresh);
}

} // namespace

AccountWebServerConfig::AccountWebServerConfig() {
    const StoreWebServicePrefs* prefs = WebServicePrefs();
    Initialize(ConfiguredServerUrl(), prefs ? prefs->ClientId() : std::string(), 0);
}

std::string AccountWebServerConfig::ConfiguredServerUrl() {
    // An environment variable that is set but empty counts as unset, so the address from the
    // preferences is used.
    if (const char* local = std::getenv("PIPKIN_ACCOUNT_SERVER"); local && *local) return local;
    const StoreWebServicePrefs* prefs = WebServicePrefs();
    return prefs ? prefs->ServerUrl() : std::string();
}

// Does not go through Initialize, so making such an object reads no token and writes nothing to
// the shared keychain. StoreTokens makes its temporary object this way.
AccountWebServerConfig::AccountWebServerConfig(std::string apiServerUrl, std::string clientId, int environment) {
    m_ApiServerUrl = std::move(apiServerUrl);
    m_ClientId = std::move(clientId);
    m_StoreEnvironment = environment;
}

AccountWebServerConfig::~AccountWebServerConfig() = default;

void AccountWebServerConfig::Initialize(std::string apiServerUrl, std::string clientId, int environment) {
    m_ApiServerUrl = std::move(apiServerUrl);
    m_ClientId = std::move(clientId);
    m_StoreEnvironment = environment;
    if (!m_ApiServerUrl.empty() && m_ClientId.empty())
        StoreContext::LogWarning("[AccountWebServerConfig] No client id is configured; requests carry only the "
                                 "device in their client credential.");
    auto refresh = RefreshToken();
    // Offers this installation's refresh token for sharing only if no shared token is found, so an
    // existing one is not overwritten just by constructing a configuration.
    if (refresh && !HasAnySharedToken()) SaveTokenAsSharedTokenForCurrentProductLine(*refresh);
}

bool AccountWebServerConfig::HasAnySharedToken() {
    auto token = SharedKeychainUtil::ReadAccountToken("");
    return token && !token->empty();
}

std::string AccountWebServerConfig::ConfigProductLine() {
    const StoreWebServicePrefs* prefs = WebServicePrefs();
    return prefs ? prefs->ConfigProductLine() : std::string();
}

void AccountWebServerConfig::SaveTokenAsSharedTokenForCurrentProductLine(const std::string& refreshToken) {
    std::string productLine = ConfigProductLine();
    // An empty token means signed out and removes the shared entry instead of storing an empty
    // one.
    if (refreshToken.empty()) SharedKeychainUtil::DeleteAccountToken(productLine);
    else SharedKeychainUtil::WriteAccountToken(refreshToken, productLine);
}

std::optional<std::string> AccountWebServerConfig::ReadToken(const char* key) {
    auto value = platform::SecureStorage::Read(key);
    // The plain preferences are consulted only when secure storage has no value, so a securely
    // stored token takes precedence over a leftover one.
    if (!value && engine::PlayerPrefs::HasKey(key)) {
        // Left in the plain preferences by an earlier installation: move it over.
        std::string legacy = engine::PlayerPrefs::GetString(key);
        engine::PlayerPrefs::DeleteKey(key);
        engine::PlayerPrefs::Save();
        if (!legacy.empty() && platform::SecureStorage::Write(key, legacy)) value = legacy;
        else if (!legacy.empty()) value = legacy;
    }
    // Empty counts as absent, so callers need to test only whether the optional holds a value.
    if (!value || value->empty()) return std::nullopt;
    return value;
}

void AccountWebServerConfig::WriteToken(const char* key, const std::string& token) {
    if (token.empty()) platform::SecureStorage::Delete(key);
    else if (!platform::SecureStorage::Write(key, token))
        StoreContext::LogError("[AccountWebServerConfig] Could not store a token in secure storage");
    // Any plain copy has to go as well. Otherwise, after a sign-out had deleted the secure entry,
    // ReadToken would find the old copy and bring the token back.
    if (engine::PlayerPrefs::HasKey(key)) {
        engine::PlayerPrefs::DeleteKey(key);
        engine::PlayerPrefs::Save();
    }
}

std::optional<std::string> AccountWebServerConfig::AccessToken() const { return ReadToken(AccessTokenKey); }
void AccountWebServerConfig::SetAccessToken(const std::string& token) { WriteToken(AccessTokenKey, token); }
std::optional<std::string> AccountWebServerConfig::RefreshToken() const { return ReadToken(RefreshTokenKey); }

void AccountWebServerConfig::SetRefreshToken(const std::string& token) {
    WriteToken(RefreshTokenKey, token);
    // Only the refresh token is shared; the access token stays in this installation's storage.
    SaveTokenAsSharedTokenForCurrentProductLine(token);
}

// Encodes client id and device id joined by a colon, so "shop" and "d1" give the Base64 form of
// "shop:d1". It is built on the first call and reused from then on.
const std::string& AccountWebServerConfig::BasicAuthorizationToken() {
    if (!m_HasBasicAuthorizationToken) {
        m_BasicAuthorizationToken = Accounts::internal::Base64(m_ClientId + ":" + DeviceId());
        m_HasBasicAuthorizationToken = true;
    }
    return m_BasicAuthorizationToken;
}

// Starts at most one refresh at a time and returns at once; callers poll IsFetchingToken(). The
// runner is checked before the flag is set, because a flag raised with no routine to lower it
// would keep waiting operations until their time-out and block later refreshes.
void AccountWebServerConfig::FetchToken() {
    auto refresh = RefreshToken();
    if (*m_IsFetchingToken || !refresh) return;
    auto runner = WebServiceCoroutineRunner::Instance();
    if (!runner) return;
    *m_IsFetchingToken = true;
    runner->StartCoroutine(FetchTokenRoutine(m_IsFetchingToken, m_ApiServerUrl + "/auth/token", *refresh));
}

// Takes the flag, address and token by value and uses no member, so the refresh can finish and
// store its tokens even if the configuration that began it is gone.
engine::Routine AccountWebServerConfig::FetchTokenRoutine(std::shared_ptr<bool> fetching, std::string url,
                                                          std::string refreshToken) {
    StoreContext::Log("[AccountWebServerConfig] Fetching new token");
    auto request = CreateRequest(url, "POST", AuthorizationType::Bearer, refreshToken);
    request->SendWebRequest();
    // This request has no TimeoutWatcher; the loop ends when the transfer is done, and an answer
    // above the size limit is aborted.
    while (!request->isDone()) {
        if (request->downloadedBytes() > MaxAnswerBytes) request->Abort();
        co_await engine::NextFrame();
    }
    if (IsRequestSuccessful(*request)) {
        std::string access, refresh;
        // An answer that cannot be read leaves the stored tokens as they are.
        if (AccountAnswers::ReadTokens(request->downloadedText(), access, refresh)) {
            StoreTokens(access, refresh);
            StoreContext::Log("[AccountWebServerConfig] Fetch token complete");
        } else {
            StoreContext::LogError("[AccountWebServerConfig] Could not parse new token");
        }
    } else if (request->responseCode() == 401) {
        StoreContext::LogError("[AccountWebServerConfig] Fetch token failed with response code 401. Tokens have been "
                               "invalidated");
        // The refresh token itself was refused, so both are deleted. AccountAuthOperation then
        // finds no access token and ends with AuthorizationFailed.
        StoreTokens("", "");
    } else {
        // Other failures, such as a 503 or a lost connection, keep the tokens, so a passing fault
        // does not sign the user out.
        StoreContext::LogError("[AccountWebServerConfig] Fetch token failed with response code " +
                               std::to_string(request->responseCode()));
    }
    // The flag is lowered last, after the tokens are stored, because a waiting operation reads the
    // access token as soon as it sees the flag down.
    request->Dispose();
    *fetching = false;
}

std::shared_ptr<engine::WebRequest> AccountWebServerConfig::CreateRequest(const std::string& url,
                                                                          const std::string& method,
                                                                          AuthorizationType authorizationType,
                                                                          const std::string& authorizationToken,
                                                                          std::string body) {
    // Any method other than "POST" becomes a GET, and its body is dropped.
    auto request = method == "POST" ? engine::WebRequest::Post(url, std::move(body), "") : engine::WebRequest::Get(url);
    request->SetRequestHeader("Content-Type", ContentType);
    request->SetRequestHeader("Accept", AcceptHeader);
    request->SetRequestHeader("Accept-Language", AcceptLanguageHeader());
    // An empty token leaves the header out, so the request goes unauthenticated instead of
    // carrying a bare scheme name.
    if (authorizationType != AuthorizationType::None && !authorizationToken.empty())
        request->SetRequestHeader("Authorization",
                                  std::string(authorizationType == AuthorizationType::Basic ? "Basic" : "Bearer") +
                                      " " + authorizationToken);
    // The log line carries neither the token nor the body, and the URL loses its query.
    StoreContext::Log("[WebService] Created Request (" + AccountLogText::WithoutQuery(url) +
                      ")\n  Content-Type = " + ContentType + "\n  AcceptHeader = " + AcceptHeader +
                      "\n  Accept-Language = " + AcceptLanguageHeader());
    return request;
}

bool AccountWebServerConfig::IsRequestSuccessful(const engine::WebRequest& request) {
    if (!request.isDone() || request.result() == engine::WebRequest::Result::ConnectionError) return false;
    // A 204 passes, while a 302 or 404 does not. A code of 0, meaning no answer, fails as well.
    return request.responseCode() >= 200 && request.responseCode() < 300;
}

std::string AccountWebServerConfig::AcceptLanguageHeader() {
    const auto& locale = VumoLocalization::Locale::Current();
    const auto& preferred = locale.PreferredLanguages();
    // The user's first preferred language goes ahead of the current locale, which serves only when
    // the list is empty.
    return preferred.empty() ? locale.Identifier() : preferred.front().Identifier();
}

std::string AccountWebServerConfig::DeviceLocale() { return VumoLocalization::Locale::Current().Identifier(); }

std::string AccountWebServerConfig::DeviceName() {
    const std::string& name = engine::SystemInfo::deviceName();
    // The placeholder "<unknown>" is treated like an empty name, and the device model takes its
    // place.
    return name == "<unknown>" || name.empty() ? engine::SystemInfo::deviceModel() : name;
}

std::string AccountWebServerConfig::Platform() {
    return VumoPlatform::ToString(VumoPlatform::PlatformUtil::ActivePlatform());
}

std::string AccountWebServerConfig::DeviceId() { return engine::SystemInfo::deviceUniqueIdentifier(); }

// Both getters answer from the temporary tokens held in this object and do not look in secure
// storage, so the stored account's tokens are not used in their place.
std::optional<std::string> SingleSignOnWebServerConfig::AccessToken() const {
    if (m_TemporaryAccessToken.empty()) return std::nullopt;
    return m_TemporaryAccessToken;
}

std::optional<std::string> SingleSignOnWebServerConfig::RefreshToken() const {
    if (m_TemporaryRefreshToken.empty()) return std::nullopt;
    return m_TemporaryRefreshToken;
}

namespace AccountLogText {

// "/auth/token?code=12" becomes "/auth/token?****". A fragment is cut the same way, and a URL with
// neither is returned unchanged.
std::string WithoutQuery(const std::string& url) {
    auto cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut) + "?****";
}

namespace {
// Replaces values in place at any depth. Names must match exactly, including case, so a new
// sensitive member has to be added to this list.
void MaskMembers(nlohmann::json& value) {
    static const char* secret[] = {"access_token", "refresh_token", "password",    "passwordOrPasscode",
                                   "token",        "email",         "senderEmail", "id",
                                   "code",         "name"};
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            bool masked = false;
            for (const char* key : secret)
                if (it.key() == key && !it.value().is_structured()) masked = true;
            // An object or array under a listed name is searched, not replaced:
            // {"name":"x","id":{"code":5}} becomes {"name":"****","id":{"code":"****"}}.
            if (masked) it.value() = "****";
            else MaskMembers(it.value());
        }
    } else if (value.is_array()) {
        for (auto& item : value) MaskMembers(item);
    }
}
} // namespace

std::string Masked(const std::string& text) {
    if (text.empty()) return text;
    // Parsing is asked not to throw, so a malformed answer cannot break logging; "hello" comes out
    // as "<5 bytes, not JSON>".
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return "<" + std::to_string(text.size()) + " bytes, not JSON>";
    MaskMembers(value);
    return value.dump();
}

} // namespace AccountLogText

} // namespace VumoStore
