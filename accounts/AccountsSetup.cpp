// Puts the family accounts in place of the screen layer's stand-ins, first in the accounts' front door:
// the account model, the remote flow configuration, the grown-up gate, the update prompt, the invite-friends share,
// the contact form, onboarding, and the shared sign-in file when its folder, pass phrase and salt are configured.
#include "accounts/flows/AccountContactUsCoordinator.h"
#include "accounts/flows/AccountCreationCoordinator.h"
#include "accounts/flows/AccountDeviceLog.h"
#include "accounts/flows/AccountSignInCoordinator.h"
#include "accounts/flows/AccountsDeveloperPage.h"
#include "accounts/flows/OnboardingCoordinator.h"
#include "accounts/flows/ParentalLockCoordinator.h"
#include "accounts/flows/SocialShareCoordinator.h"
#include "accounts/flows/UpdateAvailableCoordinator.h"
#include "accounts/model/AccountModel.h"
#include "accounts/model/SharedKeychainUtil.h"
#include "accounts/web/DefineFlowOperation.h"

#include "screens/core/IStoreFactory.h"

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void PutAccountsInPlace() {
    AccountModel::InstallAccountModel();
    DefineFlowOperation::Install();
    IStoreFactory::DefaultRegistrations().push_back([](IStoreFactory& factory) {
        ParentalLockCoordinator::Install(factory);
        UpdateAvailableCoordinator::Install(factory);
        SocialShareCoordinator::Install(factory);
        AccountContactUsCoordinator::Install(factory);
        AccountSignInCoordinator::Install(factory);
        AccountCreationCoordinator::Install(factory);
        OnboardingCoordinator::Install(factory);
    });
    SharedKeychainUtil::ConfigureSharedFileFromEnvironment();
    AccountsDeveloperPage::Install();
    AccountDeviceLog::InstallAsDefault();
}

} // namespace VumoStore::Accounts
