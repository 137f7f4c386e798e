#include "accounts/model/AccountModel.h"

#include "accounts/model/SharedKeychainUtil.h"
#include "accounts/web/WebToken.h"

#include "screens/core/CoroutineRunner.h"
#include "screens/core/StoreContext.h"
#include "screens/core/StoreModel.h"

#include "engine/io/PlayerPrefs.h"

namespace VumoStore::Accounts {

namespace {
std::string Key(const char* format) { return PlayerPrefsUtil::AppendPlayerPrefsPrefix(format); }
bool Flag(const char* format) { return engine::PlayerPrefs::GetInt(Key(format), 0) != 0; }
void SetFlag(const char* format, bool value) { engine::PlayerPrefs::SetInt(Key(format), value ? 1 : 0); }
} // namespace

AccountModel::AccountModel() : AccountModel(std::make_shared<AccountWebServerConfig>()) {}

AccountModel::AccountModel(std::shared_ptr<IAccountWebServerConfig> config) : m_WebServerConfig(std::move(config)) {}

void AccountModel::InstallAccountModel() {
    StoreModel::CreateAccountModelFunc() = [] { return engine::MakeRef<AccountModel>(); };
}

bool AccountModel::IsUserSignedIn() const { return m_WebServerConfig->AccessToken().has_value(); }

bool AccountModel::ShouldDisplayGetStarted() const { return Flag(ShouldDisplayGetStartedKey); }
void AccountModel::SetShouldDisplayGetStarted(bool value) { SetFlag(ShouldDisplayGetStartedKey, value); }
bool AccountModel::IsAccountCreationInProgress() const { return Flag(IsAccountCreationInProgressKey); }
void AccountModel::SetIsAccountCreationInProgress(bool value) { SetFlag(IsAccountCreationInProgressKey, value); }
bool AccountModel::IsAccountCreationForced() const { return Flag(IsAccountCreationForcedKey); }
void AccountModel::SetIsAccountCreationForced(bool value) { SetFlag(IsAccountCreationForcedKey, value); }
int AccountModel::AccountCreationSkippedCount() const {
    return engine::PlayerPrefs::GetInt(Key(AccountCreationSkippedCountKey), 0);
}
void AccountModel::SetAccountCreationSkippedCount(int value) {
    engine::PlayerPrefs::SetInt(Key(AccountCreationSkippedCountKey), value);
}

std::optional<std::string> AccountModel::AccountId() const {
    auto token = m_WebServerConfig->AccessToken();
    if (!token) return std::nullopt;
    return Utils::JsonWebTokenUtil::GetAccountId(*token);
}

std::optional<std::string> AccountModel::UserEmailAddress() const {
    std::string value = engine::PlayerPrefs::GetString(Key(EmailAddressKey));
    if (value.empty()) return std::nullopt;
    return value;
}

void AccountModel::SetUserEmailAddress(const std::string& address) {
    if (address.empty()) engine::PlayerPrefs::DeleteKey(Key(EmailAddressKey));
    else engine::PlayerPrefs::SetString(Key(EmailAddressKey), address);
}

void AccountModel::FetchData(engine::Action onComplete) {
    if (auto runner = CoroutineRunner::Instance()) runner->StartCoroutine(FetchDataAsync(std::move(onComplete)));
}

std::shared_ptr<AccountFetchInfoOperation> AccountModel::CachedAccountFetchInfoOperation() {
    if (!m_AccountFetchInfoOperation || m_AccountFetchInfoOperation->HasExpiredData())
        m_AccountFetchInfoOperation = AccountFetchInfo(nullptr, -1);
    return m_AccountFetchInfoOperation;
}

engine::Routine AccountModel::FetchDataAsync(engine::Action onComplete) {
    if (m_WebServerConfig->AccessToken()) {
        StoreContext::Log("[AbstractAccountModel] Fetching Profile...");
        auto operation = CachedAccountFetchInfoOperation();
        co_await *operation;
        StoreContext::Log(std::string("[AbstractAccountModel] Fetch Profile ended with state = ") +
                          ToString(operation->State()));
        if (operation->State() == AccountOperationState::Complete && !operation->EmailAddress().empty())
            SetUserEmailAddress(operation->EmailAddress());
    }
    OnAccountDataUpdated.Invoke();
    if (onComplete) onComplete();
}

std::shared_ptr<AccountCreationOperation> AccountModel::AccountCreation(const std::string& emailAddress,
                                                                        const std::string& password) {
    return AccountOperation::Start<AccountCreationOperation>(emailAddress, password, m_WebServerConfig);
}

std::shared_ptr<VumoStore::AccountSingleSignOnOperation> AccountModel::AccountSingleSignOnOperation(
    const std::string& sharedToken, float timeout) {
    return AccountOperation::Start<VumoStore::AccountSingleSignOnOperation>(sharedToken, m_WebServerConfig, timeout);
}

std::shared_ptr<AccountGetOneTimePasscodeOperation> AccountModel::AccountGetOneTimePasscode(
    const std::string& emailAddress) {
    return AccountOperation::Start<AccountGetOneTimePasscodeOperation>(emailAddress, m_WebServerConfig);
}

std::shared_ptr<AccountOperation> AccountModel::AccountResetPassword(const std::string& emailAddress) {
    return AccountOperation::Start<AccountResetPasswordOperation>(emailAddress, m_WebServerConfig);
}

std::shared_ptr<AccountOperation> AccountModel::AccountContactUs(const std::string& senderEmail,
                                                                 const std::string& issueType, const std::string& name,
                                                                 const std::string& notes) {
    return AccountOperation::Start<AccountContactUsOperation>(senderEmail, issueType, name, notes, m_WebServerConfig);
}

std::shared_ptr<AccountSignInOperation> AccountModel::AccountSignIn(const std::string& emailAddress,
                                                                    const std::string& passwordOrPasscode,
                                                                    AccountSignInOperationAuthType authType) {
    return AccountOperation::Start<AccountSignInOperation>(emailAddress, passwordOrPasscode, authType,
                                                           m_WebServerConfig);
}

std::shared_ptr<AccountOperation> AccountModel::AccountSignOut() {
    return AccountOperation::Start<AccountSignOutOperation>(m_WebServerConfig);
}

std::shared_ptr<AccountFetchInfoOperation> AccountModel::AccountFetchInfo(
    std::shared_ptr<IAccountWebServerConfig> config, float timeoutInSeconds) {
    return AccountOperation::Start<AccountFetchInfoOperation>(config ? config : m_WebServerConfig, timeoutInSeconds);
}

std::shared_ptr<AccountChangePasswordOperation> AccountModel::AccountChangePassword() {
    return AccountOperation::Start<AccountChangePasswordOperation>(m_WebServerConfig);
}

std::shared_ptr<AccountChangeEmailOperation> AccountModel::AccountChangeEmail() {
    return AccountOperation::Start<AccountChangeEmailOperation>(m_WebServerConfig);
}

bool AccountModel::HasSharedToken(const std::string& productLine) const {
    return SharedKeychainUtil::ReadAccountToken(productLine).has_value();
}

std::optional<std::string> AccountModel::GetSharedToken(const std::string& productLine) const {
    return SharedKeychainUtil::ReadAccountToken(productLine);
}

void AccountModel::AccountReplaceTokens(const std::string& accessToken, const std::string& refreshToken) {
    m_WebServerConfig->SetAccessToken(accessToken);
    m_WebServerConfig->SetRefreshToken(refreshToken);
}

} // namespace VumoStore::Accounts
