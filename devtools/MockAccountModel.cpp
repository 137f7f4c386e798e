#include "devtools/MockAccountModel.h"

#include "devtools/MockDefaultValueUtil.h"

namespace VumoStore {

namespace {
template <class F>
bool ModelPreset(const char* name, const char* label, bool preselected, F build) {
    return PresetTable::Register<MockAccountModel>(name, {label, preselected}, [build] {
        auto model = std::make_shared<MockAccountModel>();
        build(*model);
        return model;
    });
}

} // namespace

void RegisterMockAccountModel() {
    [[maybe_unused]] static const bool registered[] = {
        ModelPreset("NoAccount", "No Account", true, [](MockAccountModel&) {}),
        ModelPreset("SignedIn", "Signed in", false,
                    [](MockAccountModel& m) {
                        m.WebServerConfig()->SetAccessToken(kMockToken);
                        m.WebServerConfig()->SetRefreshToken(kMockToken);
                        m.SetUserEmailAddress(MockAccountModel::kTestEmailAddress);
                    }),
        ModelPreset("AccountCreationInProgress", "Account creation in progress", false,
                    [](MockAccountModel& m) { m.SetIsAccountCreationInProgress(true); }),
        ModelPreset("KnownUser", "Known User", false, [](MockAccountModel& m) { m.IsKnownUser = true; }),
    };
}

std::shared_ptr<AccountCreationOperation> MockAccountModel::CreateAccountCreationOperation(const std::string&,
                                                                                           const std::string&) {
    return MockDefaultValueUtil::Create<MockAccountCreationOperation>();
}
std::shared_ptr<AccountSingleSignOnOperation> MockAccountModel::CreateAccountSingleSignOnOperation(const std::string&,
                                                                                                   float) {
    return MockDefaultValueUtil::Create<MockSingleSignOnOperation>();
}
std::shared_ptr<AccountGetOneTimePasscodeOperation> MockAccountModel::CreateAccountSignInGetOneTimePasscodeOperation(
    const std::string&) {
    return MockDefaultValueUtil::Create<MockAccountGetOneTimePasscodeOperation>();
}
std::shared_ptr<AccountOperation> MockAccountModel::CreateAccountResetPasswordOperation(const std::string&) {
    return MockDefaultValueUtil::Create<MockAccountResetPasswordOperation>();
}
std::shared_ptr<AccountOperation> MockAccountModel::CreateAccountContactUsOperation(const std::string&,
                                                                                    const std::string&,
                                                                                    const std::string&,
                                                                                    const std::string&) {
    return MockDefaultValueUtil::Create<MockAccountContactUsOperation>();
}
std::shared_ptr<AccountSignInOperation> MockAccountModel::CreateAccountSignInOperation(const std::string&,
                                                                                       const std::string&,
                                                                                       AccountSignInOperationAuthType) {
    return MockDefaultValueUtil::Create<MockAccountSignInOperation>();
}
std::shared_ptr<AccountOperation> MockAccountModel::CreateAccountSignOutOperation() {
    return MockDefaultValueUtil::Create<MockAccountSignOutOperation>();
}
std::shared_ptr<AccountFetchInfoOperation> MockAccountModel::CreateAccountFetchInfoOperation(
    std::shared_ptr<IAccountWebServerConfig>, float) {
    return MockDefaultValueUtil::Create<MockAccountFetchInfoOperation>();
}
std::shared_ptr<AccountChangePasswordOperation> MockAccountModel::CreateAccountChangePasswordOperation() {
    return MockDefaultValueUtil::Create<MockAccountChangePasswordOperation>();
}
std::shared_ptr<AccountChangeEmailOperation> MockAccountModel::CreateAccountChangeEmailOperation() {
    return MockDefaultValueUtil::Create<MockAccountChangeEmailOperation>();
}

} // namespace VumoStore
