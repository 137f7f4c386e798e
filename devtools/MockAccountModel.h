// MockAccountModel: the account model developers run the screens against while mocking is on.
// It is an account model like the real one (AbstractAccountModel) whose creation flags and
// e-mail address live in memory only, whose tokens are the mock tokens of
// MockAccountWebServerConfig (so a mock sign-in's token is seen by every later mock model), and
// whose every request is a new operation built by the preset chosen for that request's mock.
#pragma once

#include "devtools/Export.h"

#include "devtools/MockAccountOperations.h"

#include "accounts/model/AbstractAccountModel.h"

#include <memory>
#include <optional>
#include <string>

namespace VumoStore {

class DEVTOOLS_API MockAccountModel : public Accounts::AbstractAccountModel {
public:
    // The signed-in preset's address.
    static constexpr const char* kTestEmailAddress = kMockEmailAddress;

    MockAccountModel() : AbstractAccountModel(MakeMockAccountWebServerConfig()) {}

    bool IsAccountCreationInProgress() const override { return m_IsAccountCreationInProgress; }
    void SetIsAccountCreationInProgress(bool value) override { m_IsAccountCreationInProgress = value; }
    int AccountCreationSkippedCount() const override { return m_AccountCreationSkippedCount; }
    void SetAccountCreationSkippedCount(int value) override { m_AccountCreationSkippedCount = value; }
    std::optional<std::string> UserEmailAddress() const override { return m_UserEmailAddress; }
    void SetUserEmailAddress(const std::string& address) override {
        m_UserEmailAddress = address.empty() ? std::nullopt : std::optional<std::string>(address);
    }
    // A known user: a shared sign-in token is reported for every product line.
    bool IsKnownUser = false;
    bool HasSharedToken(const std::string&) const override { return IsKnownUser; }
    std::optional<std::string> GetSharedToken(const std::string&) const override {
        return IsKnownUser ? std::optional<std::string>(kMockToken) : std::nullopt;
    }
    // The mock tokens change only through the presets.
    void ReplaceTokens(const std::string&, const std::string&) override {}

protected:
    std::shared_ptr<AccountCreationOperation> CreateAccountCreationOperation(const std::string&,
                                                                             const std::string&) override;
    std::shared_ptr<VumoStore::AccountSingleSignOnOperation> CreateAccountSingleSignOnOperation(const std::string&,
                                                                                                float) override;
    std::shared_ptr<AccountGetOneTimePasscodeOperation> CreateAccountSignInGetOneTimePasscodeOperation(
        const std::string&) override;
    std::shared_ptr<AccountOperation> CreateAccountResetPasswordOperation(const std::string&) override;
    std::shared_ptr<AccountOperation> CreateAccountContactUsOperation(const std::string&, const std::string&,
                                                                      const std::string&, const std::string&) override;
    std::shared_ptr<AccountSignInOperation> CreateAccountSignInOperation(const std::string&, const std::string&,
                                                                         AccountSignInOperationAuthType) override;
    std::shared_ptr<AccountOperation> CreateAccountSignOutOperation() override;
    std::shared_ptr<AccountFetchInfoOperation> CreateAccountFetchInfoOperation(std::shared_ptr<IAccountWebServerConfig>,
                                                                               float) override;
    std::shared_ptr<AccountChangePasswordOperation> CreateAccountChangePasswordOperation() override;
    std::shared_ptr<AccountChangeEmailOperation> CreateAccountChangeEmailOperation() override;

private:
    bool m_IsAccountCreationInProgress = false;
    int m_AccountCreationSkippedCount = 0;
    std::optional<std::string> m_UserEmailAddress;
};

} // namespace VumoStore
