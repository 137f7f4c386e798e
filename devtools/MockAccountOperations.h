// The account layer's mock operations: stand-ins for the account requests whose outcome is a
// preset chosen in the mock registry (completes, fails with a given error, times out), each
// reached after 0.1 s, or 30 s for a time-out, with fixed effects on the mock tokens. The mock
// tokens live under preference keys of their own, apart from the real account's, and the one
// token a successful mock sign-in writes is a short placeholder word, never a real token.
//
// Mocking stays off in the app; these serve developer builds and tests.
#pragma once

#include "devtools/Export.h"

#include "accounts/web/AccountOperation.h"
#include "accounts/web/AccountWebServerConfig.h"

#include "engine/core/Routine.h"

#include <memory>
#include <optional>
#include <string>

namespace VumoStore {

// The placeholder that stands for a token in every mock.
inline constexpr const char* kMockToken = "mocktoken";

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

class DEVTOOLS_API MockAccountOperation : public AccountOperation {
public:
    MockAccountOperation();

    // The presets' steps: the outcome, the token effects, and the base's time-out run.
    void End(AccountOperationState state, AccountOperationError error) {
        m_State = state;
        m_Error = error;
    }
    void DeleteTokens(bool access, bool refresh);
    void WriteTokens(bool access, bool refresh);
    void RunUntilExpires() { RunOperation(); }

protected:
    void Begin() override {}
};

enum class MockSignInError { None = 0, WrongInformation = 1, InputValidationError = 2, TooManyAttempts = 3 };
enum class MockCreationError {
    None = 0,
    Unauthorized = 1,
    EmailAlreadyExists = 2,
    InvalidEmail = 3,
    InvalidPassword = 4
};

class DEVTOOLS_API MockAccountSignInOperation : public MockAccountOperation {
public:
    MockSignInError RequestError = MockSignInError::None;
    std::string ErrorResponseText;
};
class DEVTOOLS_API MockAccountSignOutOperation : public MockAccountOperation {};
class DEVTOOLS_API MockAccountCreationOperation : public MockAccountOperation {
public:
    MockCreationError RequestError = MockCreationError::None;
    std::string ErrorResponseText;
};
class MockAccountChangeEmailOperation : public MockAccountOperation {
public:
    std::string ChangeEmailUrl;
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
    bool keepWaiting() const override { return State == OperationState::Running; }
    bool IsReachable() const {
        return Reachability == InternetReachability::ReachableViaCarrierDataNetwork ||
               Reachability == InternetReachability::ReachableViaLocalAreaNetwork;
    }
    InternetReachability Reachability = InternetReachability::Unknown;
    OperationState State = OperationState::Unknown;
};

} // namespace VumoStore
