/*
 * Keeps the account state that does not depend on how requests are answered, and passes each
 * request on to a factory of the derived class. Sign-in state and account id are worked out from
 * the configuration's access token on every call, while flags, the skip count and the e-mail
 * address are read from the preferences. FetchData ties the two together: it awaits the cached
 * profile operation, stores the address it brought, then tells the listeners and the caller.
 */
#include "accounts/model/AbstractAccountModel.h"

#include "accounts/web/WebToken.h"

#include "screens/core/CoroutineRunner.h"
#include "screens/core/StoreContext.h"

#include "engine/io/PlayerPrefs.h"

namespace VumoStore::Accounts {

namespace {
// Reads and writes of one setting must both build their name here, or they would look at different
// preference entries.
std::string Key(const char* format) { return PlayerPrefsUtil::AppendPlayerPrefsPrefix(format); }
bool Flag(const char* format) { return engine::PlayerPrefs::GetInt(Key(format), 0) != 0; }
void SetFlag(const char* format, bool value) { engine::PlayerPrefs::SetInt(Key(format), value ? 1 : 0); }
} // namespace

// Only the presence of a token is tested, not whether it is still accepted by the service.
bool AbstractAccountModel::IsUserSignedIn() const { return m_WebServerConfig->AccessToken().has_value(); }

bool AbstractAccountModel::ShouldDisplayGetStarted() const { return Flag(ShouldDisplayGetStartedKey); }
void AbstractAccountModel::SetShouldDisplayGetStarted(bool value) { SetFlag(ShouldDisplayGetStartedKey, value); }
bool AbstractAccountModel::IsAccountCreationInProgress() const { return Flag(IsAccountCreationInProgressKey); }
void AbstractAccountModel::SetIsAccountCreationInProgress(bool value) {
    SetFlag(IsAccountCreationInProgressKey, value);
}
bool AbstractAccountModel::IsAccountCreationForced() const { return Flag(IsAccountCreationForcedKey); }
void AbstractAccountModel::SetIsAccountCreationForced(bool value) { SetFlag(IsAccountCreationForcedKey, value); }
int AbstractAccountModel::AccountCreationSkippedCount() const {
    return engine::PlayerPrefs::GetInt(Key(AccountCreationSkippedCountKey), 0);
}
void AbstractAccountModel::SetAccountCreationSkippedCount(int value) {
    engine::PlayerPrefs::SetInt(Key(AccountCreationSkippedCountKey), value);
}

// Taken from the current token each time and stored nowhere, so it changes as soon as the token is
// replaced and is empty when signed out.
std::optional<std::string> AbstractAccountModel::AccountId() const {
    auto token = m_WebServerConfig->AccessToken();
    if (!token) return std::nullopt;
    return Utils::JsonWebTokenUtil::GetAccountId(*token);
}

// The preferences give back an empty text for a missing key, so callers get no value instead of an
// empty address.
std::optional<std::string> AbstractAccountModel::UserEmailAddress() const {
    std::string value = engine::PlayerPrefs::GetString(Key(EmailAddressKey));
    if (value.empty()) return std::nullopt;
    return value;
}

void AbstractAccountModel::SetUserEmailAddress(const std::string& address) {
    if (address.empty()) engine::PlayerPrefs::DeleteKey(Key(EmailAddressKey));
    else engine::PlayerPrefs::SetString(Key(EmailAddressKey), address);
}

// The completion is called from the coroutine, so it depends on a runner instance being there to
// start it.
void AbstractAccountModel::FetchData(engine::Action onComplete) {
    if (auto runner = CoroutineRunner::Instance()) runner->StartCoroutine(FetchDataAsync(std::move(onComplete)));
}

// Callers share one operation until its data expires or ClearCachedAccountData drops it, so
// several fetches within that time lead to one profile request. The null configuration leaves the
// choice to the factory; AccountModel then uses its own.
std::shared_ptr<AccountFetchInfoOperation> AbstractAccountModel::CachedAccountFetchInfoOperation() {
    if (!m_AccountFetchInfoOperation || m_AccountFetchInfoOperation->HasExpiredData())
        m_AccountFetchInfoOperation = AccountFetchInfo(nullptr, -1);
    return m_AccountFetchInfoOperation;
}

// Without a token the profile read is skipped, yet the event and the completion still fire, so
// callers can wait for them in the signed-out state too.
engine::Routine AbstractAccountModel::FetchDataAsync(engine::Action onComplete) {
    if (m_WebServerConfig->AccessToken()) {
        StoreContext::Log("[AbstractAccountModel] Fetching Profile...");
        auto operation = CachedAccountFetchInfoOperation();
        co_await *operation;
        StoreContext::Log(std::string("[AbstractAccountModel] Fetch Profile ended with state = ") +
                          ToString(operation->State()));
        // A failed read or an answer without an address must not reach the setter, because an
        // empty text there would delete the stored address.
        if (operation->State() == AccountOperationState::Complete && !operation->EmailAddress().empty())
            SetUserEmailAddress(operation->EmailAddress());
    }
    // Comes after the address is stored, so listeners that read UserEmailAddress see the new one,
    // and before the completion, so the caller continues once the listeners have run.
    OnAccountDataUpdated.Invoke();
    if (onComplete) onComplete();
}

// The arguments go to the factory unchecked here, as in the request methods below; checking an
// address or password is up to the caller or the operation.
std::shared_ptr<AccountCreationOperation> AbstractAccountModel::AccountCreation(const std::string& emailAddress,
                                                                                const std::string& password) {
    return CreateAccountCreationOperation(emailAddress, password);
}

std::shared_ptr<VumoStore::AccountSingleSignOnOperation> AbstractAccountModel::AccountSingleSignOnOperation(
    const std::string& sharedToken, float timeout) {
    return CreateAccountSingleSignOnOperation(sharedToken, timeout);
}

std::shared_ptr<AccountGetOneTimePasscodeOperation> AbstractAccountModel::AccountGetOneTimePasscode(
    const std::string& emailAddress) {
    return CreateAccountSignInGetOneTimePasscodeOperation(emailAddress);
}

std::shared_ptr<AccountOperation> AbstractAccountModel::AccountResetPassword(const std::string& emailAddress) {
    return CreateAccountResetPasswordOperation(emailAddress);
}

std::shared_ptr<AccountOperation> AbstractAccountModel::AccountContactUs(const std::string& senderEmail,
                                                                         const std::string& issueType,
                                                                         const std::string& name,
                                                                         const std::string& notes) {
    return CreateAccountContactUsOperation(senderEmail, issueType, name, notes);
}

std::shared_ptr<AccountSignInOperation> AbstractAccountModel::AccountSignIn(const std::string& emailAddress,
                                                                            const std::string& passwordOrPasscode,
                                                                            AccountSignInOperationAuthType authType) {
    return CreateAccountSignInOperation(emailAddress, passwordOrPasscode, authType);
}

std::shared_ptr<AccountOperation> AbstractAccountModel::AccountSignOut() { return CreateAccountSignOutOperation(); }

// Goes past the cache: the operation made here neither replaces nor reuses the one held for
// CachedAccountFetchInfoOperation. A null configuration is passed on as it is, so each factory has
// to cope with it.
std::shared_ptr<AccountFetchInfoOperation> AbstractAccountModel::AccountFetchInfo(
    std::shared_ptr<IAccountWebServerConfig> config, float timeoutInSeconds) {
    return CreateAccountFetchInfoOperation(std::move(config), timeoutInSeconds);
}

std::shared_ptr<AccountChangePasswordOperation> AbstractAccountModel::AccountChangePassword() {
    return CreateAccountChangePasswordOperation();
}

std::shared_ptr<AccountChangeEmailOperation> AbstractAccountModel::AccountChangeEmail() {
    return CreateAccountChangeEmailOperation();
}

} // namespace VumoStore::Accounts
