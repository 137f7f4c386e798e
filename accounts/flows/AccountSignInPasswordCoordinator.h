// Sign in by password: the form asks for the password of the address its caller gives. A missing
// password shows an overlay; a rejected one shows the form again holding it, with an overlay, and
// every MaxPasswordAttempts-th rejection offers the contact form instead (then counts again from
// zero). No connection and other failures show retry screens that send the same values again.
// From the form: the explanation screen, a password reset mail, or sign-in by passcode (unless
// passcodes are off for this run).
#pragma once

#include "accounts/Export.h"

#include "accounts/flows/AbstractAccountFormView.h"
#include "accounts/flows/AccountFormFields.h"
#include "accounts/flows/AccountViews.h"

#include "screens/core/Coordinator.h"
#include "screens/core/IViewLoader.h"
#include "screens/forms/FormPasswordInput.h"

#include <string>

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountSignInPasswordView : public AbstractAccountFormView, public IAccountFormResult {
public:
    engine::Action CloseAction, SignInAction, ResetPasswordAction, AboutBundlesAccountsAction, UseOneTimePasscodeAction;
    std::string PrefilledPassword;
    std::string EmailAddressValue;

    engine::Ref<engine::Button> BackButtonRef, CloseButtonRef, SignInButton, InfoButton, ResetPasswordButton,
        UseSignInCodeButton;
    engine::Ref<engine::GameObject> PasswordNode;
    engine::Ref<FormPasswordInput> PasswordInput() const { return FormItemOn<FormPasswordInput>(PasswordNode); }

    std::string EmailAddress() const override { return EmailAddressValue; }
    std::string Password() const override;
    bool IsPolicyAndTermsChecked() const override { return true; }

    // Shows the failure highlight when the password is empty; true when it did.
    bool ForcePasswordInputValidation();
    void Repaint() override;
    void OnDestroy() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

class ErrorAccountSignInMissingPasswordView : public ActionView {};
class ACCOUNTS_API ErrorAccountSignInInvalidPasswordView : public ActionView {};

class ACCOUNTS_API AccountSignInPasswordCoordinator
    : public Coordinator,
      public std::enable_shared_from_this<AccountSignInPasswordCoordinator> {
public:
    engine::Action BackAction;
    engine::Action CompleteAction;
    std::string EmailAddress;
    bool EnteredInvalidPasswordDuringSignIn = false;
    std::string Password;

    virtual int MaxPasswordAttempts() const;
    int PasswordAttemptsCount() const { return m_PasswordAttemptsCount; }

    void RunSignInOperation();
    void RunSignInForm(engine::Action onViewLoadedAction = nullptr);
    void CollectAccountFormResult(const IAccountFormResult& result) { Password = result.Password(); }

protected:
    engine::Routine RunImpl() override;
    virtual void OnSignInFormBack();
    virtual void OnPasswordMissingOverlayError();
    virtual void OnTroubleConnectingError();
    virtual void OnTooManyAttempts();
    virtual void OnContactUs();
    virtual void OnNoInternetError();
    virtual void OnSignInFormResetPassword();
    virtual void OnSignInFormUseOneTimePasscode();
    virtual void OnComplete();
    virtual void RunAboutBundlesAccounts();

private:
    engine::Routine RunSignInOperationImpl(std::shared_ptr<void> keepAlive, std::string emailAddress,
                                           std::string password);
    void OnInvalidPassword();
    template <class T>
    void OpenErrorAsOverlay();
    template <class T>
    void OpenRetryView();
    int m_PasswordAttemptsCount = 0;
};

} // namespace VumoStore::Accounts
