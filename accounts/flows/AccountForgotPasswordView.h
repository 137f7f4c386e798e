// AccountForgotPasswordView: a form to ask for a password reset by typing an address: a title, a
// line of comfort, the e-mail field and the reset button. The forgot-password flow itself shows
// no form (it resets the address its caller already has); this view is for a caller without one
// (the developer page opens it in front of that flow). Its texts come from the string tables.
// Back runs the view's back action and reset its reset action, each only while the view is not
// busy; without an action the button does nothing.
#pragma once

#include "accounts/Export.h"

#include "accounts/flows/AbstractAccountFormView.h"
#include "accounts/flows/AccountFormFields.h"

#include "screens/forms/FormInput.h"

#include <string>

namespace engine {
class Text;
}

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountForgotPasswordView : public AbstractAccountFormView {
public:
    static constexpr const char* TitleKey = "AccountForgotPasswordView.Title.Text";
    static constexpr const char* BodyKey = "AccountForgotPasswordView.Body.Text";
    static constexpr const char* ForgotPasswordButtonKey = "AccountForgotPasswordView.ForgotPasswordButton.Text";

    engine::Action ResetPasswordAction;

    // Template parts (any may be missing).
    engine::Ref<engine::Text> TitleText, BodyText, ResetPasswordButtonText;
    engine::Ref<engine::Button> BackButtonRef, ResetPasswordButton;
    engine::Ref<engine::GameObject> EmailNode;
    engine::Ref<FormEmailInput> EmailInput() const { return FormItemOn<FormEmailInput>(EmailNode); }

    // The typed address.
    std::string Email() const;
    // Shows whether the typed address is valid, in the field's success or failure colours.
    void ForceValidationHighlightState();

    virtual std::string GetTitleText();
    virtual std::string GetBodyText();
    virtual std::string GetForgotPasswordText();

    void Repaint() override;
    void OnDestroy() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

} // namespace VumoStore::Accounts
