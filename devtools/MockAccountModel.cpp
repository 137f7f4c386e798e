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

const bool kModelPresets[] = {
    ModelPreset("NoAccount", "No Account", true, [](MockAccountModel&) {}),
    ModelPreset("SignedIn", "Signed in", false,
                [](MockAccountModel& m) {
                    m.WebServerConfig()->SetAccessToken(kMockToken);
                    m.WebServerConfig()->SetRefreshToken(kMockToken);
                    m.UserEmailAddress = MockAccountModel::kTestEmailAddress;
                }),
    ModelPreset("AccountCreationInProgress", "Account creation in progress", false,
                [](MockAccountModel& m) { m.IsAccountCreationInProgress = true; }),
    ModelPreset("KnownUser", "Known User", false, [](MockAccountModel& m) { m.IsKnownUser = true; }),
};
} // namespace

engine::Routine MockAccountModel::FetchDataAsync(engine::Action onComplete) {
    if (onComplete) onComplete();
    co_return;
}

std::shared_ptr<MockAccountSignInOperation> MockAccountModel::AccountSignIn() {
    return MockDefaultValueUtil::Create<MockAccountSignInOperation>();
}
std::shared_ptr<MockAccountSignOutOperation> MockAccountModel::AccountSignOut() {
    return MockDefaultValueUtil::Create<MockAccountSignOutOperation>();
}
std::shared_ptr<MockAccountCreationOperation> MockAccountModel::AccountCreation() {
    return MockDefaultValueUtil::Create<MockAccountCreationOperation>();
}
std::shared_ptr<MockAccountChangeEmailOperation> MockAccountModel::AccountChangeEmail() {
    return MockDefaultValueUtil::Create<MockAccountChangeEmailOperation>();
}

} // namespace VumoStore
