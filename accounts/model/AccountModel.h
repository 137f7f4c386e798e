// AccountModel: the one object through which the account flows read and change the family
// account's local state (signed in or not, the account id and e-mail address, the onboarding and
// creation flags, the last passcode answer, sibling apps' shared token) and the only factory of
// account operations. It implements the screen layer's account model, which the store model
// makes through the factory the accounts install at start (InstallAccountModel).
//
// Flags live in the preferences under "{0}.Store.IAccountModel.*" as int 1/0 (any non-zero value
// reads as true); an empty e-mail address deletes its key.
#pragma once

#include "accounts/Export.h"

#include "accounts/web/AccountEndpoints.h"

#include "screens/core/IAccountModel.h"

#include "engine/core/Delegate.h"

#include <memory>
#include <optional>
#include <string>

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountModel : public VumoStore::IAccountModel {
public:
    static constexpr const char* ShouldDisplayGetStartedKey = "{0}.Store.IAccountModel.ShouldDisplayGetStarted";
    static constexpr const char* IsAccountCreationInProgressKey = "{0}.Store.IAccountModel.IsAccountCreationInProgress";
    static constexpr const char* IsAccountCreationForcedKey = "{0}.Store.IAccountModel.IsAccountCreationForced";
    static constexpr const char* AccountCreationSkippedCountKey = "{0}.Store.IAccountModel.AccountCreationSkippedCount";
    static constexpr const char* EmailAddressKey = "{0}.Store.IAccountModel.EmailAddress";

    // With the store settings' web-service configuration.
    AccountModel();
    explicit AccountModel(std::shared_ptr<IAccountWebServerConfig> config);

    // Makes the store model use this model.
    static void InstallAccountModel();

    bool IsUserSignedIn() const override;
    bool ShouldDisplayGetStarted() const override;
    void SetShouldDisplayGetStarted(bool value) override;
    bool IsAccountCreationInProgress() const;
    void SetIsAccountCreationInProgress(bool value);
    bool IsAccountCreationForced() const;
    void SetIsAccountCreationForced(bool value);
    int AccountCreationSkippedCount() const;
    void SetAccountCreationSkippedCount(int value);
    bool IsSignInWithOneTimePasscodeRetryDisabled = false;
    std::optional<std::string> AccountId() const;
    std::optional<std::string> UserEmailAddress() const;
    void SetUserEmailAddress(const std::string& address);
    engine::Event<> OnAccountDataUpdated;
    const std::shared_ptr<IAccountWebServerConfig>& WebServerConfig() const { return m_WebServerConfig; }
    OneTimePasscodeResponseJson CachedOneTimePasscodeResponseJson;

    void Init() override { m_IsInitialized = true; }
    void FetchData(engine::Action onComplete) override;
    engine::Routine FetchDataAsync(engine::Action onComplete) override;

    std::shared_ptr<AccountCreationOperation> AccountCreation(const std::string& emailAddress,
                                                              const std::string& password);
    std::shared_ptr<VumoStore::AccountSingleSignOnOperation> AccountSingleSignOnOperation(
        const std::string& sharedToken, float timeout);
    std::shared_ptr<AccountGetOneTimePasscodeOperation> AccountGetOneTimePasscode(const std::string& emailAddress);
    std::shared_ptr<AccountOperation> AccountResetPassword(const std::string& emailAddress);
    std::shared_ptr<AccountOperation> AccountContactUs(const std::string& senderEmail, const std::string& issueType,
                                                       const std::string& name, const std::string& notes);
    std::shared_ptr<AccountSignInOperation> AccountSignIn(const std::string& emailAddress,
                                                          const std::string& passwordOrPasscode,
                                                          AccountSignInOperationAuthType authType);
    std::shared_ptr<AccountOperation> AccountSignOut();
    std::shared_ptr<AccountFetchInfoOperation> AccountFetchInfo(std::shared_ptr<IAccountWebServerConfig> config,
                                                                float timeoutInSeconds);
    std::shared_ptr<AccountChangePasswordOperation> AccountChangePassword();
    std::shared_ptr<AccountChangeEmailOperation> AccountChangeEmail();
    bool HasSharedToken(const std::string& productLine) const;
    std::optional<std::string> GetSharedToken(const std::string& productLine) const;
    void AccountReplaceTokens(const std::string& accessToken, const std::string& refreshToken);
    void ClearCachedAccountData() { m_AccountFetchInfoOperation.reset(); }

    // The cached profile read, made again once its data has expired.
    std::shared_ptr<AccountFetchInfoOperation> CachedAccountFetchInfoOperation();
    bool HasExpiredData() const { return m_AccountFetchInfoOperation && m_AccountFetchInfoOperation->HasExpiredData(); }

private:
    std::shared_ptr<AccountFetchInfoOperation> m_AccountFetchInfoOperation;
    std::shared_ptr<IAccountWebServerConfig> m_WebServerConfig;
    bool m_IsInitialized = false;
};

} // namespace VumoStore::Accounts
