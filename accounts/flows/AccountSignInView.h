// AccountSignInView: the sign-in form with both fields, the e-mail address and the password, in
// one card, with a forgot-password link, an offer to create an account ("Need an account? Get
// Started?") and the two explanation links. No flow of the app opens it; it is for a caller that
// wants address and password at once (the developer page opens it against the account service).
// Its texts come from the string tables. A button whose action is unset does nothing; the back,
// close, info and got-account buttons and the create-account offer are hidden without theirs,
// while sign-in and forgot-password stay visible. Buttons act only while the view is not busy.
#pragma once

#include "accounts/Export.h"

#include "accounts/flows/AbstractAccountFormView.h"
#include "accounts/flows/AccountFormFields.h"
#include "accounts/flows/AccountViews.h"

#include "screens/forms/FormInput.h"
#include "screens/forms/FormPasswordInput.h"

#include <string>

namespace engine {
class Text;
}

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountSignInView : public AbstractAccountFormView, public IAccountFormResult {
public:
    static constexpr const char* TitleKey = "AccountSignInView.Title.Text";
    static constexpr const char* BodyKey = "AccountSignInView.Body.Text";
    static constexpr const char* CreateAccountKey = "AccountSignInView.CreateAccount.Text";
    static constexpr const char* SignInButtonKey = "AccountSignInView.SignInButton.Text";
    static constexpr const char* ForgotPasswordButtonKey = "AccountSignInView.ForgotPasswordButton.Text";

    engine::Action CloseAction, SignInAction, ForgotPasswordAction, CreateAccountAction, AboutBundlesAccountsAction,
        AboutMopsleAccountsAction;
    // Moved into the fields at the next repaint, once.
    std::string PrefilledEmail, PrefilledPassword;

    // Template parts (any may be missing).
    engine::Ref<engine::Text> TitleText, BodyText, CreateAccountText, SignInButtonText, ForgotPasswordText;
    engine::Ref<engine::GameObject> CreateAccountRoot, CreateAccountSpacer, EmailNode, PasswordNode;
    engine::Ref<engine::Button> CreateAccountButton, BackButtonRef, CloseButtonRef, SignInButton, InfoButton,
        ForgotPasswordButton, GotMopsleAccountButton;
    engine::Ref<FormEmailInput> EmailInput() const { return FormItemOn<FormEmailInput>(EmailNode); }
    engine::Ref<FormPasswordInput> PasswordInput() const { return FormItemOn<FormPasswordInput>(PasswordNode); }

    std::string EmailAddress() const override;
    std::string Password() const override;
    bool IsPolicyAndTermsChecked() const override { return true; }

    void Repaint() override;
    void OnDestroy() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

} // namespace VumoStore::Accounts
