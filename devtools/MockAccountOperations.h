// The account layer's mock operations: stand-ins for the account requests whose outcome is a
// preset chosen in the mock registry (completes, fails with a given error, times out), each
// reached after 0.1 s, or 30 s for a time-out, with fixed effects on the mock tokens. The mock
// tokens live under preference keys of their own, apart from the real account's, and the one
// token a successful mock sign-in writes is a short placeholder word, never a real token.
//
// Each mock is its real operation's class with the mock's steps mixed in (MockAccountOperationOf),
// so an account model can hand it out where the real one would be: it sends nothing, and its
// outcome comes from its preset.
//
// Mocking stays off in the app; these serve developer builds and tests.
#pragma once

#include "devtools/Export.h"

#include "accounts/web/AccountEndpoints.h"
#include "accounts/web/AccountOperation.h"
#include "accounts/web/AccountWebServerConfig.h"

#include "engine/core/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace VumoStore {

// The placeholder that stands for a token in every mock.
inline constexpr const char* kMockToken = "mocktoken";
// The mock profile's address: a reserved test domain, never a real person's.
inline constexpr const char* kMockEmailAddress = "parent@example.invalid";

class DEVTOOLS_API MockAccountWebServerConfig : public IAccountWebServerConfig {
public:
    static constexpr const char* AccessTokenKey = "Vumo.WebService.Accounts.Mock.AccessToken";
    static constexpr const char* RefreshTokenKey = "Vumo.WebService.Accounts.Mock.RefreshToken";

    const std::string& AccountApiServerUrl() const override { return m_Empty; }
    // Empty reads as none; writing empty deletes the key.
    std::optional<std::string> AccessToken() const override;
    void SetAccessToken(const std::string& token) override;
    std::optional<std::string> RefreshToken() const override;
    void SetRefreshToken(const std::string& token) override;
    // The refresh token, as the real configuration shares it.
    std::optional<std::string> SharedToken() const { return RefreshToken(); }
    const std::string& BasicAuthorizationToken() override { return m_Empty; }
    bool AuthorizationFailed() const override { return m_AuthorizationFailed; }
    void SetAuthorizationFailed(bool failed) override { m_AuthorizationFailed = failed; }
    bool IsFetchingToken() const override { return m_IsFetchingToken; }
    void FetchToken() override {}

private:
    std::string m_Empty;
    bool m_AuthorizationFailed = false;
    bool m_IsFetchingToken = false;
};

// The mock's steps over a real operation class: it starts Unknown / None with a configuration of
// the mock tokens, sends nothing, and its presets set its outcome and token effects.
template <class Operation>
class MockAccountOperationOf : public Operation {
public:
    template <class... Args>
    explicit MockAccountOperationOf(Args&&... args) : Operation(std::forward<Args>(args)...) {}

    void End(AccountOperationState state, AccountOperationError error) {
        this->m_State = state;
        this->m_Error = error;
    }
    void DeleteTokens(bool access, bool refresh) {
        if (access) this->Config()->SetAccessToken("");
        if (refresh) this->Config()->SetRefreshToken("");
    }
    void WriteTokens(bool access, bool refresh) {
        if (access) this->Config()->SetAccessToken(kMockToken);
        if (refresh) this->Config()->SetRefreshToken(kMockToken);
    }
    // The time-out preset's run: Running with the base's expiry, which cancels it after 30 s.
    void RunUntilExpires() { this->RunOperation(); }

protected:
    void Begin() override {}
    // Idle, a frame at a time, until the operation has left Running.
    engine::Routine Request() override {
        while (this->m_State == AccountOperationState::Running) co_await engine::NextFrame{};
    }
    VumoUtils::DateTime GetExpiresAt(AccountOperationState state) const override {
        return AccountOperation::GetExpiresAt(state);
    }
};

DEVTOOLS_API std::shared_ptr<IAccountWebServerConfig> MakeMockAccountWebServerConfig();

class DEVTOOLS_API MockAccountSignInOperation : public MockAccountOperationOf<AccountSignInOperation> {
public:
    MockAccountSignInOperation()
        : MockAccountOperationOf("", "", AccountSignInOperationAuthType::Password, MakeMockAccountWebServerConfig()) {}
};
class DEVTOOLS_API MockAccountSignOutOperation : public MockAccountOperationOf<AccountSignOutOperation> {
public:
    MockAccountSignOutOperation() : MockAccountOperationOf(MakeMockAccountWebServerConfig()) {}
};
class DEVTOOLS_API MockAccountCreationOperation : public MockAccountOperationOf<AccountCreationOperation> {
public:
    MockAccountCreationOperation() : MockAccountOperationOf("", "", MakeMockAccountWebServerConfig()) {}
};
class DEVTOOLS_API MockAccountChangeEmailOperation : public MockAccountOperationOf<AccountChangeEmailOperation> {
public:
    MockAccountChangeEmailOperation() : MockAccountOperationOf(MakeMockAccountWebServerConfig()) {}
    void SetChangeEmailUrl(std::string url) { this->m_PageUrl = std::move(url); }
};
class DEVTOOLS_API MockAccountChangePasswordOperation : public MockAccountOperationOf<AccountChangePasswordOperation> {
public:
    MockAccountChangePasswordOperation() : MockAccountOperationOf(MakeMockAccountWebServerConfig()) {}
    void SetChangePasswordUrl(std::string url) { this->m_PageUrl = std::move(url); }
};
class DEVTOOLS_API MockAccountContactUsOperation : public MockAccountOperationOf<AccountContactUsOperation> {
public:
    MockAccountContactUsOperation() : MockAccountOperationOf("", "", "", "", MakeMockAccountWebServerConfig()) {}
};
class DEVTOOLS_API MockAccountResetPasswordOperation : public MockAccountOperationOf<AccountResetPasswordOperation> {
public:
    MockAccountResetPasswordOperation() : MockAccountOperationOf("", MakeMockAccountWebServerConfig()) {}
};
class DEVTOOLS_API MockAccountFetchInfoOperation : public MockAccountOperationOf<AccountFetchInfoOperation> {
public:
    static constexpr const char* kAccountId = "MOCKACCOUNTID";
    MockAccountFetchInfoOperation() : MockAccountOperationOf(MakeMockAccountWebServerConfig(), -1.0f) {}
    void SetProfile(std::string accountId, std::string emailAddress) {
        this->m_AccountId = std::move(accountId);
        this->m_EmailAddress = std::move(emailAddress);
    }
};
class DEVTOOLS_API MockSingleSignOnOperation : public MockAccountOperationOf<AccountSingleSignOnOperation> {
public:
    MockSingleSignOnOperation() : MockAccountOperationOf("", MakeMockAccountWebServerConfig(), 0.0f) {}
    AccountSignInOperationAuthType AuthType = AccountSignInOperationAuthType::Password;
    // The received tokens are those of the mock configuration.
    void TakeTokensOfConfig() {
        this->m_AccessToken = this->Config()->AccessToken().value_or("");
        this->m_RefreshToken = this->Config()->RefreshToken().value_or("");
    }
};
class DEVTOOLS_API MockProductLineSignInStatusOperation
    : public MockAccountOperationOf<ProductLineSignInStatusOperation> {
public:
    MockProductLineSignInStatusOperation() : MockAccountOperationOf("", MakeMockAccountWebServerConfig()) {}
    void SetStatus(VumoStore::ProductLineSignInStatus status) { this->m_Status = status; }
};
class DEVTOOLS_API MockAccountGetOneTimePasscodeOperation
    : public MockAccountOperationOf<AccountGetOneTimePasscodeOperation> {
public:
    MockAccountGetOneTimePasscodeOperation() : MockAccountOperationOf("", MakeMockAccountWebServerConfig()) {}
    const std::string& ResponseText() const { return m_ResponseText; }
    // The preset's answer: its text, and the record read back from it.
    void SetResponse(std::string text);
    // A passcode answer as the account service writes it (compact JSON, "format" first).
    static std::string CreateMockResponseJson(bool lower, bool upper, const std::string& custom, bool number,
                                              bool special, int length, int expiryMinutes);
    // Now (UTC) plus the minutes, as "yyyy-MM-ddTHH:mm:ss.fffZ".
    static std::string GetDateString(int minutesIntoFuture);

private:
    std::string m_ResponseText;
};

enum class InternetReachability {
    Unknown = 0,
    NotReachable = 1,
    ReachableViaCarrierDataNetwork = 2,
    ReachableViaLocalAreaNetwork = 3
};

class DEVTOOLS_API MockInternetReachabilityOperation : public engine::CustomYieldInstruction {
public:
    enum class OperationState { Unknown = 0, Running = 1, Complete = 2, Error = 3 };
    enum class OperationError { None = 0 };
    bool keepWaiting() const override { return State == OperationState::Running; }
    bool IsReachable() const {
        return Reachability == InternetReachability::ReachableViaCarrierDataNetwork ||
               Reachability == InternetReachability::ReachableViaLocalAreaNetwork;
    }
    OperationError Error = OperationError::None;
    InternetReachability Reachability = InternetReachability::Unknown;
    OperationState State = OperationState::Unknown;
};

} // namespace VumoStore
