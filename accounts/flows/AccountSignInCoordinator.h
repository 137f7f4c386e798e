// The sign-in flow: the e-mail screen, then a mailed one-time passcode (or, once passcodes are off
// for this run, the password form), with the explanation screens and the creation hand-over
// reachable from the e-mail screen. An empty or invalid address shows an overlay and sends
// nothing. Success tracks "Account Sign In Result" and runs the caller's completion; the flow
// never closes the screens itself. It replaces the screen layer's stand-in (Install).
#pragma once

#include "accounts/Export.h"

#include "accounts/flows/AbstractAccountFormView.h"
#include "accounts/flows/AccountFormFields.h"
#include "accounts/flows/AccountViews.h"
#include "accounts/web/AccountEndpoints.h"

#include "screens/core/AccountFlows.h"
#include "screens/forms/FormInput.h"

#include <string>

namespace VumoStore {
class IStoreFactory;
}

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountSignInEmailView : public AbstractAccountFormView, public IAccountFormResult {
public:
    engine::Action CloseAction, SignInAction, CreateAccountAction, AboutBundlesAccountsAction,
        AboutMopsleAccountsAction;
    std::string PrefilledEmail;

    engine::Ref<engine::GameObject> CreateAccountSpacer, EmailNode;
    engine::Ref<engine::Button> CreateAccountButton, BackButtonRef, CloseButtonRef, SignInButton, InfoButton,
        GotMopsleAccountButton;
    engine::Ref<FormEmailInput> EmailInput() const { return FormItemOn<FormEmailInput>(EmailNode); }

    std::string EmailAddress() const override;
    std::string Password() const override { return {}; }
    bool IsPolicyAndTermsChecked() const override { return true; }

    void OnWillAppear(bool animated) override;
    void Repaint() override;
    void OnDestroy() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

class AccountAboutMopsleAccountsView : public ActionView {};

class ACCOUNTS_API AccountSignInCoordinator : public VumoStore::AccountSignInCoordinator,
                                              public std::enable_shared_from_this<AccountSignInCoordinator> {
public:
    bool SkipSingleSignOn = false;
    // Handed to the creation flow that the e-mail screen's "create account" opens.
    bool AnnouncesCreatedAccount = false;
    std::string EmailAddress;
    OneTimePasscodeResponseJson PasscodeResponseJson;

    static void Install(IStoreFactory& factory);
    void RunSignInEmailView(engine::Action onViewLoadedAction);
    void CollectSignInEmailViewUserInput(const IAccountFormResult& result) { EmailAddress = result.EmailAddress(); }

protected:
    engine::Routine RunImpl() override;
    virtual void OnBack();
    virtual void OnComplete();
    virtual void OnCreateAccount();
    virtual void OnGetOneTimePasscodeSuccess(const OneTimePasscodeResponseJson& answer);
    virtual void RunAccountAboutBundleAccountsView();
    virtual void RunAboutMopsleAccountsView();
    virtual void RunGetOneTimePasscodeOperation();
    virtual void RunSignInPasswordCoordinator();
    virtual void RunAccountCreationCoordinator();
    virtual void RunContactUsCoordinator();

private:
    void OnSignedIn();
    void OnSignIn();
    engine::Routine CheckAndRequest(std::shared_ptr<void> keepAlive);
    template <class T>
    void OpenErrorAsOverlay();
};

} // namespace VumoStore::Accounts
