// The mock operations' presets, in declaration order (their order in the registry).
#include "devtools/MockAccountOperations.h"

#include "devtools/MockDefaultValueUtil.h"

#include "screens/core/CoroutineRunner.h"

#include "framework/core/Utils/Dates/DateTime.h"
#include "framework/core/Utils/Dates/DateTimeUtil.h"

#include "engine/io/PlayerPrefs.h"

#include <nlohmann/json.hpp>

namespace VumoStore {

namespace {
std::optional<std::string> ReadMockToken(const char* key) {
    std::string value = engine::PlayerPrefs::GetString(key, "");
    if (value.empty()) return std::nullopt;
    return value;
}
void WriteMockToken(const char* key, const std::string& token) {
    if (token.empty()) engine::PlayerPrefs::DeleteKey(key);
    else engine::PlayerPrefs::SetString(key, token);
    engine::PlayerPrefs::Save();
}

// Running now; the outcome after 0.1 s on the account layer's runner (or the screen layer's).
template <class T>
std::shared_ptr<T> Delayed(std::function<void(T&)> outcome, bool onScreenRunner = false) {
    auto op = std::make_shared<T>();
    op->End(AccountOperationState::Running, AccountOperationError::None);
    std::weak_ptr<T> weak = op;
    engine::Action run = [weak, outcome] {
        if (auto held = weak.lock()) outcome(*held);
    };
    if (onScreenRunner) CoroutineRunner::DelayForSeconds(0.1f, run);
    else WebServiceCoroutineRunner::DelayForSeconds(0.1f, run);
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

template <class T>
void Complete(T& op) {
    op.End(AccountOperationState::Complete, AccountOperationError::None);
}

// The three presets every plain request has: a time-out, an unknown error and "Complete", whose
// extra step `done` runs before the state becomes Complete.
template <class T>
bool PlainPresets(std::function<void(T&)> done = {}) {
    Preset<T>("TimeOut", "Time Out", false, [] { return TimedOut<T>(); });
    Preset<T>("UnknownError", "Unknown Error", false,
              [] { return Delayed<T>([](T& op) { Fail(op, AccountOperationError::Unknown, false, false); }); });
    return Preset<T>("Complete", "Complete", true, [done] {
        return Delayed<T>([done](T& op) {
            if (done) done(op);
            Complete(op);
        });
    });
}

// A request error, the operation error RequestError, state Error, then the tokens deleted.
template <class T, class E>
std::function<std::shared_ptr<T>()> Refused(E requestError, bool deleteAccess, bool deleteRefresh) {
    return [=] {
        return Delayed<T>([=](T& op) {
            op.RequestError = requestError;
            Fail(op, AccountOperationError::RequestError, deleteAccess, deleteRefresh);
        });
    };
}

template <class T>
std::function<std::shared_ptr<T>()> Unknown(bool deleteAccess, bool deleteRefresh) {
    return [=] {
        return Delayed<T>([=](T& op) { Fail(op, AccountOperationError::Unknown, deleteAccess, deleteRefresh); });
    };
}

template <class T>
std::function<std::shared_ptr<T>()> Completes(bool writeAccess, bool writeRefresh) {
    return [=] {
        return Delayed<T>([=](T& op) {
            Complete(op);
            op.WriteTokens(writeAccess, writeRefresh);
        });
    };
}

using SignIn = MockAccountSignInOperation;
using SignOut = MockAccountSignOutOperation;
using Creation = MockAccountCreationOperation;
using ChangeEmail = MockAccountChangeEmailOperation;
using ChangePassword = MockAccountChangePasswordOperation;
using ContactUs = MockAccountContactUsOperation;
using ResetPassword = MockAccountResetPasswordOperation;
using FetchInfo = MockAccountFetchInfoOperation;
using SingleSignOn = MockSingleSignOnOperation;
using ProductLine = MockProductLineSignInStatusOperation;
using Passcode = MockAccountGetOneTimePasscodeOperation;
using Reachability = MockInternetReachabilityOperation;

std::shared_ptr<ProductLine> StatusAnswer(ProductLineSignInStatus status, bool onScreenRunner) {
    return Delayed<ProductLine>(
        [status](ProductLine& op) {
            op.SetStatus(status);
            Complete(op);
        },
        onScreenRunner);
}

std::shared_ptr<Reachability> ReachabilityAnswer(InternetReachability reachability) {
    auto op = std::make_shared<Reachability>();
    op->Reachability = reachability;
    op->State = Reachability::OperationState::Complete;
    return op;
}

} // namespace

// Declared in the order each mock lists them.
void RegisterMockAccountOperations() {
    // The mocks as developers know them.
    [[maybe_unused]] static const bool marked[] = {
        MockMarkerTable::RegisterMockable<ChangeEmail>("Change E-mail", "Accounts"),
        MockMarkerTable::RegisterMockable<ChangePassword>("Change Password", "Accounts"),
        MockMarkerTable::RegisterMockable<ContactUs>("Contact Us", "Accounts"),
        MockMarkerTable::RegisterMockable<Creation>("Account Creation", "Accounts"),
        MockMarkerTable::RegisterMockable<FetchInfo>("Fetch Account Info", "Accounts"),
        MockMarkerTable::RegisterMockable<ResetPassword>("Reset Password", "Accounts"),
        MockMarkerTable::RegisterMockable<SignIn>("Sign In", "Accounts"),
        MockMarkerTable::RegisterMockable<SignOut>("Sign Out", "Accounts"),
        MockMarkerTable::RegisterMockable<SingleSignOn>("Single Sign-On", "Accounts"),
        MockMarkerTable::RegisterMockable<ProductLine>("Product Line Sign-In Status", "Accounts"),
        MockMarkerTable::RegisterMockable<Passcode>("One-Time Passcode", "Accounts"),
        MockMarkerTable::RegisterMockable<Reachability>("Internet Reachability", "Network"),
    };
    [[maybe_unused]] static const bool registered[] = {
        // Change e-mail and password: the mock server has no address, so the page's path alone.
        PlainPresets<ChangeEmail>([](ChangeEmail& op) { op.SetChangeEmailUrl("/account/changeemail/"); }),
        PlainPresets<ChangePassword>([](ChangePassword& op) { op.SetChangePasswordUrl("/account/changepassword/"); }),
        PlainPresets<ContactUs>(),
        // Account creation.
        Preset<Creation>("TimeOut", "Time Out", false, [] { return TimedOut<Creation>(); }),
        Preset<Creation>("EmailAlreadyExists", "Email Already Exists", false,
                         Refused<Creation>(AccountCreationOperationError::EmailAlreadyExists, true, false)),
        Preset<Creation>("InvalidEmail", "Invalid Email", false,
                         Refused<Creation>(AccountCreationOperationError::InvalidEmail, true, false)),
        Preset<Creation>("UnknownError", "Error", false, Unknown<Creation>(true, false)),
        Preset<Creation>("Complete", "Complete", true, Completes<Creation>(true, false)),
        // Fetch account info.
        Preset<FetchInfo>("TimeOut", "Time Out", false, [] { return TimedOut<FetchInfo>(); }),
        Preset<FetchInfo>("UnknownError", "Error", false, Unknown<FetchInfo>(false, false)),
        Preset<FetchInfo>("Complete", "Complete", true,
                          [] {
                              return Delayed<FetchInfo>([](FetchInfo& op) {
                                  op.SetProfile(FetchInfo::kAccountId, kMockEmailAddress);
                                  Complete(op);
                              });
                          }),
        PlainPresets<ResetPassword>(),
        // Sign in.
        Preset<SignIn>("TimeOut", "Time Out", false, [] { return TimedOut<SignIn>(); }),
        Preset<SignIn>("WrongInformation", "Wrong Information", false,
                       Refused<SignIn>(AccountSignInOperationError::WrongInformation, true, true)),
        Preset<SignIn>("TooManyAttempts", "Too Many Attempts", false,
                       Refused<SignIn>(AccountSignInOperationError::TooManyAttempts, true, true)),
        Preset<SignIn>("UnknownError", "Unknown Error", false, Unknown<SignIn>(true, true)),
        Preset<SignIn>("Complete", "Complete", true, Completes<SignIn>(true, true)),
        // Sign out: the refresh token, which is the shared one, survives.
        Preset<SignOut>("TimeOut", "Time Out", false, [] { return TimedOut<SignOut>(); }),
        Preset<SignOut>("Complete", "Complete", true,
                        [] {
                            return Delayed<SignOut>([](SignOut& op) {
                                Complete(op);
                                op.DeleteTokens(true, false);
                            });
                        }),
        Preset<SignOut>("UnknownError", "Unknown Error", false, Unknown<SignOut>(false, false)),
        // Single sign-on.
        Preset<SingleSignOn>("TimeOut", "Time Out", false, [] { return TimedOut<SingleSignOn>(); }),
        Preset<SingleSignOn>("BadToken", "Bad Token", false,
                             Refused<SingleSignOn>(AccountSingleSignOnOperationError::BadToken, true, true)),
        Preset<SingleSignOn>("WrongInformation", "Wrong Information", false,
                             Refused<SingleSignOn>(AccountSingleSignOnOperationError::WrongInformation, true, true)),
        Preset<SingleSignOn>(
            "InputValidationError", "Input Validation Error", false,
            Refused<SingleSignOn>(AccountSingleSignOnOperationError::InputValidationError, true, true)),
        Preset<SingleSignOn>("UnknownError", "Unknown Error", false, Unknown<SingleSignOn>(true, true)),
        Preset<SingleSignOn>("Complete", "Complete", true,
                             [] {
                                 return Delayed<SingleSignOn>([](SingleSignOn& op) {
                                     op.WriteTokens(true, true);
                                     op.TakeTokensOfConfig();
                                     Complete(op);
                                 });
                             }),
        // Product-line sign-in status: no time-out; "HasSignedIn" waits on the screen layer's runner.
        Preset<ProductLine>("UnknownPreset", "Unknown", true,
                            [] { return StatusAnswer(ProductLineSignInStatus::Unknown, false); }),
        Preset<ProductLine>("HasNeverSignedInPreset", "HasNeverSignedIn", false,
                            [] { return StatusAnswer(ProductLineSignInStatus::HasNeverSignedIn, false); }),
        Preset<ProductLine>("HasSignedInPreset", "HasSignedIn", false,
                            [] { return StatusAnswer(ProductLineSignInStatus::HasSignedIn, true); }),
        // One-time passcode: the answer of a six-letter code valid for 15 minutes. Asking for a code
        // signs nobody in, so the tokens are left as they are.
        Preset<Passcode>("Complete", "Complete", true,
                         [] {
                             return Delayed<Passcode>([](Passcode& op) {
                                 op.SetResponse(
                                     Passcode::CreateMockResponseJson(true, true, "abcdef", true, true, 6, 15));
                                 Complete(op);
                             });
                         }),
        // Internet reachability: answered at once.
        Preset<Reachability>("NotReachable", "Not Reachable", false,
                             [] { return ReachabilityAnswer(InternetReachability::NotReachable); }),
        Preset<Reachability>("Reachable", "Reachable", true,
                             [] { return ReachabilityAnswer(InternetReachability::ReachableViaLocalAreaNetwork); }),
    };
}

std::optional<std::string> MockAccountWebServerConfig::AccessToken() const { return ReadMockToken(AccessTokenKey); }
void MockAccountWebServerConfig::SetAccessToken(const std::string& token) { WriteMockToken(AccessTokenKey, token); }
std::optional<std::string> MockAccountWebServerConfig::RefreshToken() const { return ReadMockToken(RefreshTokenKey); }
void MockAccountWebServerConfig::SetRefreshToken(const std::string& token) { WriteMockToken(RefreshTokenKey, token); }

std::shared_ptr<IAccountWebServerConfig> MakeMockAccountWebServerConfig() {
    return std::make_shared<MockAccountWebServerConfig>();
}

void MockAccountGetOneTimePasscodeOperation::SetResponse(std::string text) {
    m_ResponseText = std::move(text);
    OneTimePasscodeResponseJson::TryParse(m_ResponseText, m_ResponseJson);
    m_RequestError = AccountSignInGetOneTimePasscodeOperationRequestError::None;
}

std::string MockAccountGetOneTimePasscodeOperation::CreateMockResponseJson(bool lower, bool upper,
                                                                           const std::string& custom, bool number,
                                                                           bool special, int length,
                                                                           int expiryMinutes) {
    nlohmann::ordered_json format;
    format["lower"] = lower;
    format["upper"] = upper;
    format["custom"] = custom;
    format["number"] = number;
    format["special"] = special;
    format["length"] = length;
    format["expiry_minutes"] = expiryMinutes;
    nlohmann::ordered_json answer;
    answer["format"] = format;
    answer["date_expiration"] = GetDateString(expiryMinutes);
    answer["expires_in"] = expiryMinutes * 60;
    return answer.dump();
}

std::string MockAccountGetOneTimePasscodeOperation::GetDateString(int minutesIntoFuture) {
    return VumoUtils::DateTimeUtil::ToIso8601String(
        VumoUtils::DateTime::UtcNow().AddMilliseconds(minutesIntoFuture * 60'000.0));
}

} // namespace VumoStore
