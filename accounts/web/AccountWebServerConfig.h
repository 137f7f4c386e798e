// AccountWebServerConfig: the account service's address, client id and environment, the access
// and refresh tokens (kept in the platform's secure storage, so every configuration object sees
// the same pair), the request builder with the service's fixed headers and its Basic or Bearer
// authorization, and the one token refresh that parallel refused operations share.
//
// Nothing here logs a token, the Authorization value, the client id or a URL's query.
#pragma once

#include "accounts/Export.h"

#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"

#include <memory>
#include <optional>
#include <string>

namespace VumoStore {

class ACCOUNTS_API IAccountWebServerConfig {
public:
    virtual ~IAccountWebServerConfig() = default;
    virtual const std::string& AccountApiServerUrl() const = 0;
    virtual std::optional<std::string> AccessToken() const = 0;
    virtual void SetAccessToken(const std::string& token) = 0;
    virtual std::optional<std::string> RefreshToken() const = 0;
    virtual void SetRefreshToken(const std::string& token) = 0;
    virtual const std::string& BasicAuthorizationToken() = 0;
    virtual bool AuthorizationFailed() const = 0;
    virtual void SetAuthorizationFailed(bool failed) = 0;
    virtual bool IsFetchingToken() const = 0;
    virtual void FetchToken() = 0;
};

class ACCOUNTS_API AccountWebServerConfig : public IAccountWebServerConfig {
public:
    enum class AuthorizationType : int { None = 0, Basic = 1, Bearer = 2 };

    static constexpr const char* AccessTokenKey = "Vumo.WebService.Accounts.AccessToken";
    static constexpr const char* RefreshTokenKey = "Vumo.WebService.Accounts.RefreshToken";
    static constexpr const char* ContentType = "application/json";
    static constexpr const char* AcceptHeader = "application/vnd.vumovumo.vumo-account-api+json; version=1.0.0";
    // Answers above this size are cut off and count as failed transfers.
    static constexpr std::uint64_t MaxAnswerBytes = 256 * 1024;

    // From the store settings' current web-service settings.
    AccountWebServerConfig();
    AccountWebServerConfig(std::string apiServerUrl, std::string clientId, int environment);
    ~AccountWebServerConfig() override;

    void Initialize(std::string apiServerUrl, std::string clientId, int environment);

    const std::string& AccountApiServerUrl() const override { return m_ApiServerUrl; }
    const std::string& ClientId() const { return m_ClientId; }
    int Environment() const { return m_StoreEnvironment; }
    std::optional<std::string> AccessToken() const override;
    void SetAccessToken(const std::string& token) override;
    std::optional<std::string> RefreshToken() const override;
    void SetRefreshToken(const std::string& token) override;
    const std::string& BasicAuthorizationToken() override;
    bool AuthorizationFailed() const override { return m_AuthorizationFailed; }
    void SetAuthorizationFailed(bool failed) override { m_AuthorizationFailed = failed; }
    bool IsFetchingToken() const override { return *m_IsFetchingToken; }
    void FetchToken() override;

    // PIPKIN_ACCOUNT_SERVER when set (a local account service during development), else the
    // store settings' address; empty means no account service: nothing leaves the device.
    static std::string ConfiguredServerUrl();
    static bool HasAnySharedToken();
    static void SaveTokenAsSharedTokenForCurrentProductLine(const std::string& refreshToken);
    // The product line of the store settings' web-service settings; empty without settings.
    static std::string ConfigProductLine();

    // A request with the fixed headers in order and, when the token is not empty, the
    // Authorization header. Logs the URL without its query, never the Authorization value.
    static std::shared_ptr<engine::WebRequest> CreateRequest(const std::string& url, const std::string& method,
                                                             AuthorizationType authorizationType,
                                                             const std::string& authorizationToken,
                                                             std::string body = {});
    // Finished without a connection error, with a 2xx status.
    static bool IsRequestSuccessful(const engine::WebRequest& request);
    static std::string AcceptLanguageHeader();
    static std::string DeviceLocale();
    static std::string DeviceName();
    static std::string Platform();
    static std::string DeviceId();

protected:
    // Token reads of a storage name, moving a value left in the plain preferences over first.
    static std::optional<std::string> ReadToken(const char* key);
    static void WriteToken(const char* key, const std::string& token);

private:
    static engine::Routine FetchTokenRoutine(std::shared_ptr<bool> fetching, std::string url, std::string refreshToken);

    std::string m_ApiServerUrl;
    std::string m_ClientId;
    int m_StoreEnvironment = 0;
    std::string m_BasicAuthorizationToken;
    bool m_HasBasicAuthorizationToken = false;
    bool m_AuthorizationFailed = false;
    // Shared with the refresh routine, which may outlive this object.
    std::shared_ptr<bool> m_IsFetchingToken = std::make_shared<bool>(false);
};

// Reads the profile with tokens a flow has not accepted yet. Nothing it is given or told reaches
// the stored tokens: a new token pair stays in this object, and it never refreshes (a refused read
// would otherwise store, or wipe, the signed-in account's tokens before the grown-up said yes).
class SingleSignOnWebServerConfig : public AccountWebServerConfig {
public:
    SingleSignOnWebServerConfig(std::string accessToken, std::string refreshToken)
        : m_TemporaryAccessToken(std::move(accessToken)), m_TemporaryRefreshToken(std::move(refreshToken)) {}
    // On the given service, with its client id.
    SingleSignOnWebServerConfig(std::string apiServerUrl, std::string clientId, int environment,
                                std::string accessToken, std::string refreshToken)
        : AccountWebServerConfig(std::move(apiServerUrl), std::move(clientId), environment),
          m_TemporaryAccessToken(std::move(accessToken)), m_TemporaryRefreshToken(std::move(refreshToken)) {}
    std::optional<std::string> AccessToken() const override;
    std::optional<std::string> RefreshToken() const override;
    void SetAccessToken(const std::string& token) override { m_TemporaryAccessToken = token; }
    void SetRefreshToken(const std::string& token) override { m_TemporaryRefreshToken = token; }
    void FetchToken() override {}

private:
    std::string m_TemporaryAccessToken;
    std::string m_TemporaryRefreshToken;
};

// Log and analytics forms of what the service sends and answers.
namespace AccountLogText {
// The URL up to its query: a query may carry the e-mail address.
ACCOUNTS_API std::string WithoutQuery(const std::string& url);
// A JSON answer with the values of credentials and personal members ("access_token",
// "refresh_token", "password", "email", "id", "code", ...) replaced by "****"; a text that is not
// JSON is described by its length only.
ACCOUNTS_API std::string Masked(const std::string& text);
} // namespace AccountLogText

} // namespace VumoStore
