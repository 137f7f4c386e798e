/*
 * Supplies the account model that talks to the real service: each factory starts one kind of
 * operation with the model's web-server configuration. Because the operations hold the same
 * configuration object that the base class reads, a token set on it is seen by the model and by
 * its operations alike. Shared tokens of sibling apps take another path, through
 * SharedKeychainUtil, and are only read here.
 */
#include "accounts/model/AccountModel.h"

#include "accounts/model/SharedKeychainUtil.h"

#include "screens/core/StoreModel.h"

namespace VumoStore::Accounts {

AccountModel::AccountModel() : AccountModel(std::make_shared<AccountWebServerConfig>()) {}

AccountModel::AccountModel(std::shared_ptr<IAccountWebServerConfig> config) : AbstractAccountModel(std::move(config)) {}

void AccountModel::InstallAccountModel() {
    // Stores a function, not a model: each call of it makes a new AccountModel with its own
    // configuration object. It has to be installed before the store model makes its account model,
    // or that one is made without it.
    StoreModel::CreateAccountModelFunc() = [] { return engine::MakeRef<AccountModel>(); };
}

std::shared_ptr<AccountCreationOperation> AccountModel::CreateAccountCreationOperation(const std::string& emailAddress,
                                                                                       const std::string& password) {
    return AccountOperation::Start<AccountCreationOperation>(emailAddress, password, WebServerConfig());
}

std::shared_ptr<VumoStore::AccountSingleSignOnOperation> AccountModel::CreateAccountSingleSignOnOperation(
    const std::string& sharedToken, float timeout) {
    return AccountOperation::Start<VumoStore::AccountSingleSignOnOperation>(sharedToken, WebServerConfig(), timeout);
}

std::shared_ptr<AccountGetOneTimePasscodeOperation> AccountModel::CreateAccountSignInGetOneTimePasscodeOperation(
    const std::string& emailAddress) {
    return AccountOperation::Start<AccountGetOneTimePasscodeOperation>(emailAddress, WebServerConfig());
}

std::shared_ptr<AccountOperation> AccountModel::CreateAccountResetPasswordOperation(const std::string& emailAddress) {
    // Handed back as the base type, so callers can use only what AccountOperation offers; contact
    // and sign-out requests do the same.
    return AccountOperation::Start<AccountResetPasswordOperation>(emailAddress, WebServerConfig());
}

std::shared_ptr<AccountOperation> AccountModel::CreateAccountContactUsOperation(const std::string& senderEmail,
                                                                                const std::string& issueType,
                                                                                const std::string& name,
                                                                                const std::string& notes) {
    return AccountOperation::Start<AccountContactUsOperation>(senderEmail, issueType, name, notes, WebServerConfig());
}

std::shared_ptr<AccountSignInOperation> AccountModel::CreateAccountSignInOperation(
    const std::string& emailAddress, const std::string& passwordOrPasscode, AccountSignInOperationAuthType authType) {
    return AccountOperation::Start<AccountSignInOperation>(emailAddress, passwordOrPasscode, authType,
                                                           WebServerConfig());
}

std::shared_ptr<AccountOperation> AccountModel::CreateAccountSignOutOperation() {
    return AccountOperation::Start<AccountSignOutOperation>(WebServerConfig());
}

std::shared_ptr<AccountFetchInfoOperation> AccountModel::CreateAccountFetchInfoOperation(
    std::shared_ptr<IAccountWebServerConfig> config, float timeoutInSeconds) {
    // Null stands for the model's own configuration, which is what the cached profile read asks
    // for. Another configuration lets a caller read a profile with different tokens without first
    // replacing the model's.
    return AccountOperation::Start<AccountFetchInfoOperation>(config ? config : WebServerConfig(), timeoutInSeconds);
}

std::shared_ptr<AccountChangePasswordOperation> AccountModel::CreateAccountChangePasswordOperation() {
    return AccountOperation::Start<AccountChangePasswordOperation>(WebServerConfig());
}

std::shared_ptr<AccountChangeEmailOperation> AccountModel::CreateAccountChangeEmailOperation() {
    return AccountOperation::Start<AccountChangeEmailOperation>(WebServerConfig());
}

bool AccountModel::HasSharedToken(const std::string& productLine) const {
    // Does the full read and parse, so a record that exists but holds no usable token counts as
    // absent, in agreement with GetSharedToken.
    return SharedKeychainUtil::ReadAccountToken(productLine).has_value();
}

std::optional<std::string> AccountModel::GetSharedToken(const std::string& productLine) const {
    return SharedKeychainUtil::ReadAccountToken(productLine);
}

// Both tokens go to the shared configuration, so IsUserSignedIn and AccountId follow at once. The
// cached profile read is not dropped here; that is the job of ClearCachedAccountData.
void AccountModel::ReplaceTokens(const std::string& accessToken, const std::string& refreshToken) {
    WebServerConfig()->SetAccessToken(accessToken);
    WebServerConfig()->SetRefreshToken(refreshToken);
}

} // namespace VumoStore::Accounts
