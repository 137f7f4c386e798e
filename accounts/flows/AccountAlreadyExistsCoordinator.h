// The address is taken: one screen naming the address, with back (to the creation form), sign in
// with that address, and contact support (the contact form opened on its form page about the
// account). Each choice tracks "Account Exists Result" with its "Action" before it acts.
#pragma once

#include "accounts/Export.h"

#include "accounts/flows/AccountContactUsCoordinator.h"

#include "screens/core/Coordinator.h"
#include "screens/core/IViewLoader.h"
#include "screens/views/ActionView.h"

namespace VumoStore {
class LocalizedTextComponent;
}

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountAlreadyExistsView : public ActionView {
public:
    std::string AccountEmail;
    void ApplyLocalization() override;

private:
    engine::Ref<LocalizedTextComponent> m_BodyLocalizedText;
    bool m_LookedUp = false;
};

class ACCOUNTS_API AccountAlreadyExistsCoordinator
    : public Coordinator,
      public std::enable_shared_from_this<AccountAlreadyExistsCoordinator> {
public:
    engine::Action BackAction;
    engine::Action SignInAction;
    std::string EmailAddress;

protected:
    engine::Routine RunImpl() override;
    virtual void OnBack();
    virtual void OnSignIn();
    virtual void OnContactUs();
    virtual std::shared_ptr<AccountContactUsCoordinator> CreateContactUsCoordinator(
        engine::Action closeAction, AccountContactUsCoordinator::ForceOpenViewType forceOpenView,
        AccountContactUsForm::IssueType issueType);
    virtual std::shared_ptr<IViewLoader> CreateAccountAlreadyExistsViewLoader(engine::Action backAction,
                                                                              engine::Action signInAction,
                                                                              engine::Action contactUsAction,
                                                                              const std::string& emailAddress);

private:
    engine::Routine RunAccountAlreadyExists(std::shared_ptr<void> keepAlive);
};

} // namespace VumoStore::Accounts
