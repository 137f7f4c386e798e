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

// Chooses a preset by name for each of several mock types.
template <class... T>
struct Choose {
    template <class... Names>
    static void Presets(Names... names) {
        (MockDefaultValueUtil::SetDefaultValue<T>(std::string(names)), ...);
    }
};

// The preset combinations: the states of the account layer a developer most often wants at once.
void SignedInFamily() {
    Choose<MockAccountModel, MockAccountFetchInfoOperation, MockAccountSignOutOperation,
           MockAccountChangeEmailOperation, MockAccountChangePasswordOperation,
           MockInternetReachabilityOperation>::Presets("SignedIn", "Complete", "Complete", "Complete", "Complete",
                                                       "Reachable");
}
void NewFamily() {
    Choose<MockAccountModel, MockAccountCreationOperation, MockAccountGetOneTimePasscodeOperation,
           MockAccountSignInOperation, MockInternetReachabilityOperation>::Presets("NoAccount", "Complete", "Complete",
                                                                                   "Complete", "Reachable");
}
void KnownFromASiblingApp() {
    Choose<MockAccountModel, MockSingleSignOnOperation, MockProductLineSignInStatusOperation,
           MockInternetReachabilityOperation>::Presets("KnownUser", "Complete", "HasSignedInPreset", "Reachable");
}
void Offline() {
    Choose<MockInternetReachabilityOperation, MockAccountSignInOperation, MockAccountCreationOperation,
           MockSingleSignOnOperation, MockAccountFetchInfoOperation>::Presets("NotReachable", "TimeOut", "TimeOut",
                                                                              "TimeOut", "TimeOut");
}
void ServiceRefuses() {
    Choose<MockAccountSignInOperation, MockAccountCreationOperation, MockSingleSignOnOperation,
           MockAccountResetPasswordOperation>::Presets("WrongInformation", "EmailAlreadyExists", "BadToken",
                                                       "UnknownError");
}
} // namespace

void RegisterMockAccountModel() {
    [[maybe_unused]] static const bool marked[] = {
        MockMarkerTable::RegisterMockable<MockAccountModel>("Account Model", "Accounts"),
        MockMarkerTable::RegisterPresetCombination("SignedInFamily", {"Signed-in family"}, &SignedInFamily),
        MockMarkerTable::RegisterPresetCombination("NewFamily", {"New family"}, &NewFamily),
        MockMarkerTable::RegisterPresetCombination("KnownFromASiblingApp", {"Known from a sibling app"},
                                                   &KnownFromASiblingApp),
        MockMarkerTable::RegisterPresetCombination("Offline", {"Offline"}, &Offline),
        MockMarkerTable::RegisterPresetCombination("ServiceRefuses", {"Service refuses"}, &ServiceRefuses),
    };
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
