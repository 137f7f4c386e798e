// The mock operations' presets, in declaration order (their order in the registry).
#include "devtools/MockAccountOperations.h"

#include "devtools/MockDefaultValueUtil.h"

#include "engine/io/PlayerPrefs.h"

namespace VumoStore {

namespace {
std::optional<std::string> ReadToken(const char* key) {
    std::string value = engine::PlayerPrefs::GetString(key, "");
    if (value.empty()) return std::nullopt;
    return value;
}
void WriteToken(const char* key, const std::string& token) {
    if (token.empty()) engine::PlayerPrefs::DeleteKey(key);
    else engine::PlayerPrefs::SetString(key, token);
    engine::PlayerPrefs::Save();
}

// Running now; the outcome after 0.1 s on the account layer's runner.
template <class T>
std::shared_ptr<T> Delayed(std::function<void(T&)> outcome) {
    auto op = std::make_shared<T>();
    op->End(AccountOperationState::Running, AccountOperationError::None);
    std::weak_ptr<T> weak = op;
    WebServiceCoroutineRunner::DelayForSeconds(0.1f, [weak, outcome] {
        if (auto held = weak.lock()) outcome(*held);
    });
    return op;
}

// Running until the base's expiry cancels it after 30 s.
template <class T>
std::shared_ptr<T> TimedOut() {
    auto op = std::make_shared<T>();
    op->RunUntilExpires();
    return op;
}

template <class T>
bool Preset(const char* name, const char* label, bool preselected, std::function<std::shared_ptr<T>()> build) {
    return PresetTable::Register<T>(name, {label, preselected}, std::move(build));
}

template <class T>
void Fail(T& op, AccountOperationError error, bool deleteAccess, bool deleteRefresh) {
    op.End(AccountOperationState::Error, error);
    op.DeleteTokens(deleteAccess, deleteRefresh);
}

using SignIn = MockAccountSignInOperation;
using SignOut = MockAccountSignOutOperation;
using Creation = MockAccountCreationOperation;
using ChangeEmail = MockAccountChangeEmailOperation;
using Reachability = MockInternetReachabilityOperation;

const bool kPresets[] = {
    // Sign in.
    Preset<SignIn>("TimeOut", "Time Out", false, [] { return TimedOut<SignIn>(); }),
    Preset<SignIn>("WrongInformation", "Wrong Information", false,
                   [] {
                       return Delayed<SignIn>([](SignIn& op) {
                           op.RequestError = MockSignInError::WrongInformation;
                           Fail(op, AccountOperationError::RequestError, true, true);
                       });
                   }),
    Preset<SignIn>("TooManyAttempts", "Too Many Attempts", false,
                   [] {
                       return Delayed<SignIn>([](SignIn& op) {
                           op.RequestError = MockSignInError::TooManyAttempts;
                           Fail(op, AccountOperationError::RequestError, true, true);
                       });
                   }),
    Preset<SignIn>(
        "UnknownError", "Unknown Error", false,
        [] { return Delayed<SignIn>([](SignIn& op) { Fail(op, AccountOperationError::Unknown, true, true); }); }),
    Preset<SignIn>("Complete", "Complete", true,
                   [] {
                       return Delayed<SignIn>([](SignIn& op) {
                           op.End(AccountOperationState::Complete, AccountOperationError::None);
                           op.WriteTokens(true, true);
                       });
                   }),
    // Sign out.
    Preset<SignOut>("TimeOut", "Time Out", false, [] { return TimedOut<SignOut>(); }),
    Preset<SignOut>("Complete", "Complete", true,
                    [] {
                        return Delayed<SignOut>([](SignOut& op) {
                            op.End(AccountOperationState::Complete, AccountOperationError::None);
                            op.DeleteTokens(true, false);
                        });
                    }),
    Preset<SignOut>("UnknownError", "Unknown Error", false,
                    [] {
                        return Delayed<SignOut>(
                            [](SignOut& op) { op.End(AccountOperationState::Error, AccountOperationError::Unknown); });
                    }),
    // Account creation.
    Preset<Creation>("TimeOut", "Time Out", false, [] { return TimedOut<Creation>(); }),
    Preset<Creation>("EmailAlreadyExists", "Email Already Exists", false,
                     [] {
                         return Delayed<Creation>([](Creation& op) {
                             op.RequestError = MockCreationError::EmailAlreadyExists;
                             Fail(op, AccountOperationError::RequestError, true, false);
                         });
                     }),
    Preset<Creation>("InvalidEmail", "Invalid Email", false,
                     [] {
                         return Delayed<Creation>([](Creation& op) {
                             op.RequestError = MockCreationError::InvalidEmail;
                             Fail(op, AccountOperationError::RequestError, true, false);
                         });
                     }),
    Preset<Creation>(
        "UnknownError", "Error", false,
        [] { return Delayed<Creation>([](Creation& op) { Fail(op, AccountOperationError::Unknown, true, false); }); }),
    Preset<Creation>("Complete", "Complete", true,
                     [] {
                         return Delayed<Creation>([](Creation& op) {
                             op.End(AccountOperationState::Complete, AccountOperationError::None);
                             op.WriteTokens(true, false);
                         });
                     }),
    // Change e-mail.
    Preset<ChangeEmail>("TimeOut", "Time Out", false, [] { return TimedOut<ChangeEmail>(); }),
    Preset<ChangeEmail>("UnknownError", "Unknown Error", false,
                        [] {
                            return Delayed<ChangeEmail>([](ChangeEmail& op) {
                                op.End(AccountOperationState::Error, AccountOperationError::Unknown);
                            });
                        }),
    Preset<ChangeEmail>("Complete", "Complete", true,
                        [] {
                            return Delayed<ChangeEmail>([](ChangeEmail& op) {
                                // The mock server has no address: the page's path alone.
                                op.ChangeEmailUrl = "/account/changeemail/";
                                op.End(AccountOperationState::Complete, AccountOperationError::None);
                            });
                        }),
    // Internet reachability: answered at once.
    Preset<Reachability>("NotReachable", "Not Reachable", false,
                         [] {
                             auto op = std::make_shared<Reachability>();
                             op->Reachability = InternetReachability::NotReachable;
                             op->State = Reachability::OperationState::Complete;
                             return op;
                         }),
    Preset<Reachability>("Reachable", "Reachable", true,
                         [] {
                             auto op = std::make_shared<Reachability>();
                             op->Reachability = InternetReachability::ReachableViaLocalAreaNetwork;
                             op->State = Reachability::OperationState::Complete;
                             return op;
                         }),
};
} // namespace

std::optional<std::string> MockAccountWebServerConfig::AccessToken() const { return ReadToken(AccessTokenKey); }
void MockAccountWebServerConfig::SetAccessToken(const std::string& token) { WriteToken(AccessTokenKey, token); }
std::optional<std::string> MockAccountWebServerConfig::RefreshToken() const { return ReadToken(RefreshTokenKey); }
void MockAccountWebServerConfig::SetRefreshToken(const std::string& token) { WriteToken(RefreshTokenKey, token); }

MockAccountOperation::MockAccountOperation() : AccountOperation(std::make_shared<MockAccountWebServerConfig>()) {}

void MockAccountOperation::DeleteTokens(bool access, bool refresh) {
    if (access) Config()->SetAccessToken("");
    if (refresh) Config()->SetRefreshToken("");
}

void MockAccountOperation::WriteTokens(bool access, bool refresh) {
    if (access) Config()->SetAccessToken(kMockToken);
    if (refresh) Config()->SetRefreshToken(kMockToken);
}

} // namespace VumoStore
