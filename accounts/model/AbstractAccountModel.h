// AbstractAccountModel: what every account model shares, whoever answers its requests. The
// signed-in state and the account id follow the access token of the model's web-server
// configuration; the onboarding and creation flags and the e-mail address live in the
// preferences under "{0}.Store.IAccountModel.*" (int 1/0, any non-zero value reads as true; an
// empty address deletes its key), and a derived model may keep them elsewhere; the data fetch
// reads the profile once per data lifetime.
//
// Each account request goes through an overridable factory (CreateAccountSignInOperation and the
// rest): the account model sends real requests to the account service, the developer tools'
// mock model answers with the preset chosen for each request's mock.
#pragma once

#include "accounts/Export.h"

#include "accounts/web/AccountEndpoints.h"

#include "screens/core/IAccountModel.h"

#include "engine/core/Delegate.h"

#include <memory>
#include <optional>
#include <string>

namespace VumoStore::Accounts {

class ACCOUNTS_API AbstractAccountModel : public VumoStore::IAccountModel {
public:
    static constexpr const char* ShouldDisplayGetStartedKey = "{0}.Store.IAccountModel.ShouldDisplayGetStarted";
    static constexpr const char* IsAccountCreationInProgressKey = "{0}.Store.IAccountModel.IsAccountCreationInProgress";
    static constexpr const char* IsAccountCreationForcedKey = "{0}.Store.IAccountModel.IsAccountCreationForced";
    static constexpr const char* AccountCreationSkippedCountKey = "{0}.Store.IAccountModel.AccountCreationSkippedCount";
    static constexpr const char* EmailAddressKey = "{0}.Store.IAccountModel.EmailAddress";

    bool IsUserSignedIn() const override;
    bool ShouldDisplayGetStarted() const override;
    void SetShouldDisplayGetStarted(bool value) override;
    virtual bool IsAccountCreationInProgress() const;
    virtual void SetIsAccountCreationInProgress(bool value);
    bool IsAccountCreationForced() const;
    void SetIsAccountCreationForced(bool value);
    virtual int AccountCreationSkippedCount() const;
    virtual void SetAccountCreationSkippedCount(int value);
    bool IsSignInWithOneTimePasscodeRetryDisabled = false;
    std::optional<std::string> AccountId() const;
    virtual std::optional<std::string> UserEmailAddress() const;
    virtual void SetUserEmailAddress(const std::string& address);
    engine::Event<> OnAccountDataUpdated;
    const std::shared_ptr<IAccountWebServerConfig>& WebServerConfig() const { return m_WebServerConfig; }
    OneTimePasscodeResponseJson CachedOneTimePasscodeResponseJson;

    void Init() override { m_IsInitialized = true; }
    void FetchData(engine::Action onComplete) override;
    engine::Routine FetchDataAsync(engine::Action onComplete) override;

    // The requests: each a new operation from its factory.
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
    virtual bool HasSharedToken(const std::string& productLine) const = 0;
    virtual std::optional<std::string> GetSharedToken(const std::string& productLine) const = 0;
    void AccountReplaceTokens(const std::string& accessToken, const std::string& refreshToken) {
        ReplaceTokens(accessToken, refreshToken);
    }
    void ClearCachedAccountData() { m_AccountFetchInfoOperation.reset(); }

    // The cached profile read, made again once its data has expired.
    std::shared_ptr<AccountFetchInfoOperation> CachedAccountFetchInfoOperation();
    bool HasExpiredData() const { return m_AccountFetchInfoOperation && m_AccountFetchInfoOperation->HasExpiredData(); }

protected:
    explicit AbstractAccountModel(std::shared_ptr<IAccountWebServerConfig> config)
        : m_WebServerConfig(std::move(config)) {}

    virtual void ReplaceTokens(const std::string& accessToken, const std::string& refreshToken) = 0;
    virtual std::shared_ptr<AccountCreationOperation> CreateAccountCreationOperation(const std::string& emailAddress,
                                                                                     const std::string& password) = 0;
    virtual std::shared_ptr<VumoStore::AccountSingleSignOnOperation> CreateAccountSingleSignOnOperation(
        const std::string& sharedToken, float timeout) = 0;
    virtual std::shared_ptr<AccountGetOneTimePasscodeOperation> CreateAccountSignInGetOneTimePasscodeOperation(
        const std::string& emailAddress) = 0;
    virtual std::shared_ptr<AccountOperation> CreateAccountResetPasswordOperation(const std::string& emailAddress) = 0;
    virtual std::shared_ptr<AccountOperation> CreateAccountContactUsOperation(const std::string& senderEmail,
                                                                              const std::string& issueType,
                                                                              const std::string& name,
                                                                              const std::string& notes) = 0;
    virtual std::shared_ptr<AccountSignInOperation> CreateAccountSignInOperation(
        const std::string& emailAddress, const std::string& passwordOrPasscode,
        AccountSignInOperationAuthType authType) = 0;
    virtual std::shared_ptr<AccountOperation> CreateAccountSignOutOperation() = 0;
    virtual std::shared_ptr<AccountFetchInfoOperation> CreateAccountFetchInfoOperation(
        std::shared_ptr<IAccountWebServerConfig> config, float timeoutInSeconds) = 0;
    virtual std::shared_ptr<AccountChangePasswordOperation> CreateAccountChangePasswordOperation() = 0;
    virtual std::shared_ptr<AccountChangeEmailOperation> CreateAccountChangeEmailOperation() = 0;

private:
    std::shared_ptr<AccountFetchInfoOperation> m_AccountFetchInfoOperation;
    std::shared_ptr<IAccountWebServerConfig> m_WebServerConfig;
    bool m_IsInitialized = false;
};

} // namespace VumoStore::Accounts
