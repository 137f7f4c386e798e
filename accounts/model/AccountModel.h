// AccountModel: the one object through which the account flows read and change the family
// account's local state (signed in or not, the account id and e-mail address, the onboarding and
// creation flags, the last passcode answer, sibling apps' shared token) and the only factory of
// account operations. It implements the screen layer's account model, which the store model
// makes through the factory the accounts install at start (InstallAccountModel).
//
// What it shares with every account model is AbstractAccountModel's; this one sends each request
// to the account service and reads the shared token of the sibling apps.
#pragma once

#include "accounts/Export.h"

#include "accounts/model/AbstractAccountModel.h"

#include <memory>
#include <optional>
#include <string>

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountModel : public AbstractAccountModel {
public:
    // With the store settings' web-service configuration.
    AccountModel();
    explicit AccountModel(std::shared_ptr<IAccountWebServerConfig> config);

    // Makes the store model use this model.
    static void InstallAccountModel();

    bool HasSharedToken(const std::string& productLine) const override;
    std::optional<std::string> GetSharedToken(const std::string& productLine) const override;

protected:
    void ReplaceTokens(const std::string& accessToken, const std::string& refreshToken) override;
    std::shared_ptr<AccountCreationOperation> CreateAccountCreationOperation(const std::string& emailAddress,
                                                                             const std::string& password) override;
    std::shared_ptr<VumoStore::AccountSingleSignOnOperation> CreateAccountSingleSignOnOperation(
        const std::string& sharedToken, float timeout) override;
    std::shared_ptr<AccountGetOneTimePasscodeOperation> CreateAccountSignInGetOneTimePasscodeOperation(
        const std::string& emailAddress) override;
    std::shared_ptr<AccountOperation> CreateAccountResetPasswordOperation(const std::string& emailAddress) override;
    std::shared_ptr<AccountOperation> CreateAccountContactUsOperation(const std::string& senderEmail,
                                                                      const std::string& issueType,
                                                                      const std::string& name,
                                                                      const std::string& notes) override;
    std::shared_ptr<AccountSignInOperation> CreateAccountSignInOperation(
        const std::string& emailAddress, const std::string& passwordOrPasscode,
        AccountSignInOperationAuthType authType) override;
    std::shared_ptr<AccountOperation> CreateAccountSignOutOperation() override;
    std::shared_ptr<AccountFetchInfoOperation> CreateAccountFetchInfoOperation(
        std::shared_ptr<IAccountWebServerConfig> config, float timeoutInSeconds) override;
    std::shared_ptr<AccountChangePasswordOperation> CreateAccountChangePasswordOperation() override;
    std::shared_ptr<AccountChangeEmailOperation> CreateAccountChangeEmailOperation() override;
};

} // namespace VumoStore::Accounts
