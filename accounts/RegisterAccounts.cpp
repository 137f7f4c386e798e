// The family accounts: what the library registers, in the order it is registered.
#include "accounts/RegisterAccounts.h"

#include <utility>

// Each file that registers something does it in a function beside what it registers.
namespace VumoStore::Accounts {
// These functions are declared here by hand instead of through headers, and their definitions sit
// in other files of the same namespace. Name and signature must match the definition, or the
// program fails to link. A new registration needs a declaration in this list and a call in
// RegisterAccounts().
void PutAccountsInPlace();
void RegisterAbstractAccountFormView();
void RegisterAccountAlreadyExistsCoordinator();
void RegisterAccountContactUsCoordinator();
void RegisterAccountCreationCoordinator();
void RegisterAccountDataCollectionCoordinator();
void RegisterAccountForgotPasswordCoordinator();
void RegisterAccountForgotPasswordView();
void RegisterAccountGetStartedCoordinator();
void RegisterAccountRequestDeletionCoordinator();
void RegisterAccountSignInCoordinator();
void RegisterAccountSignInOneTimePasscodeCoordinator();
void RegisterAccountSignInPasswordCoordinator();
void RegisterAccountSignInView();
void RegisterAccountSignOutCoordinator();
void RegisterAccountSingleSignOnCoordinator();
void RegisterAccountUpdateCoordinator();
void RegisterAccountViews();
void RegisterOnboardingCoordinator();
void RegisterParentalLockView();
void RegisterUpdateAvailableCoordinator();
} // namespace VumoStore::Accounts

// The explicit list of calls fixes the order of registration, which would otherwise hang on the
// order in which static objects of different files are built.
void RegisterAccounts() {
    static bool registered = false;
    // std::exchange sets the flag and returns its old value: the first call reads false and goes
    // on, the second reads true and returns. Because the flag is set before any work, a call made
    // from inside one of the steps below also returns at once. The flag has no lock, so callers
    // must not race each other here.
    if (std::exchange(registered, true)) return;
    VumoStore::Accounts::PutAccountsInPlace();
    VumoStore::Accounts::RegisterAbstractAccountFormView();
    VumoStore::Accounts::RegisterAccountAlreadyExistsCoordinator();
    VumoStore::Accounts::RegisterAccountContactUsCoordinator();
    VumoStore::Accounts::RegisterAccountCreationCoordinator();
    VumoStore::Accounts::RegisterAccountDataCollectionCoordinator();
    VumoStore::Accounts::RegisterAccountForgotPasswordCoordinator();
    VumoStore::Accounts::RegisterAccountForgotPasswordView();
    VumoStore::Accounts::RegisterAccountGetStartedCoordinator();
    VumoStore::Accounts::RegisterAccountRequestDeletionCoordinator();
    VumoStore::Accounts::RegisterAccountSignInCoordinator();
    VumoStore::Accounts::RegisterAccountSignInOneTimePasscodeCoordinator();
    VumoStore::Accounts::RegisterAccountSignInPasswordCoordinator();
    VumoStore::Accounts::RegisterAccountSignInView();
    VumoStore::Accounts::RegisterAccountSignOutCoordinator();
    VumoStore::Accounts::RegisterAccountSingleSignOnCoordinator();
    VumoStore::Accounts::RegisterAccountUpdateCoordinator();
    VumoStore::Accounts::RegisterAccountViews();
    VumoStore::Accounts::RegisterOnboardingCoordinator();
    VumoStore::Accounts::RegisterParentalLockView();
    VumoStore::Accounts::RegisterUpdateAvailableCoordinator();
}
