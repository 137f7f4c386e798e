/*
 * Fills a form from template fields, gives it its texts and click handlers, and reads the typed
 * address back. ApplyTemplateFields resolves the parts, OnAfterInstantiate redirects them for a
 * cloned view, and Repaint uses whichever parts are present. Repaint decides from the actions set
 * at that moment which buttons respond, so an action given to a button that had none needs another
 * Repaint.
 */
#include "accounts/flows/AccountForgotPasswordView.h"

#include "screens/core/ReferenceableViewAttribute.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAccountForgotPasswordView() { ReferenceableViewAttribute::Mark<AccountForgotPasswordView>(); }

void AccountForgotPasswordView::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractAccountFormView::OnAfterInstantiate(map);
    // All six parts that ApplyTemplateFields fills are remapped here; a new part has to be added
    // in both places, or a cloned view would keep the reference it was copied with.
    for (auto* t : {&TitleText, &BodyText, &ResetPasswordButtonText}) map.Remap(*t);
    map.Remap(BackButtonRef);
    map.Remap(ResetPasswordButton);
    map.Remap(EmailNode);
}

void AccountForgotPasswordView::ApplyTemplateFields(const nlohmann::json& fields,
                                                    const TemplateReferences& references) {
    AbstractAccountFormView::ApplyTemplateFields(fields, references);
    TitleText = references.Component<engine::Text>(fields, "m_TitleText");
    BodyText = references.Component<engine::Text>(fields, "m_BodyText");
    ResetPasswordButtonText = references.Component<engine::Text>(fields, "m_ResetPasswordButtonText");
    BackButtonRef = references.Component<engine::Button>(fields, "m_BackButton");
    ResetPasswordButton = references.Component<engine::Button>(fields, "m_ResetPasswordButton");
    EmailNode = TemplateNode(fields, "m_EmailInput", references);
}

// EmailInput() looks on EmailNode at each call, so a template without the node or its form item
// gives an empty string here.
std::string AccountForgotPasswordView::Email() const { return FieldText(EmailInput()); }

void AccountForgotPasswordView::ForceValidationHighlightState() {
    if (auto input = EmailInput()) input->ForceValidationHighlightState();
}

std::string AccountForgotPasswordView::GetTitleText() {
    return VumoLocalization::LocalizationUtil::GetString(TitleKey, "Forgot you password?");
}
std::string AccountForgotPasswordView::GetBodyText() {
    return VumoLocalization::LocalizationUtil::GetString(BodyKey, "Don't worry! It's easy to get a new one.");
}
std::string AccountForgotPasswordView::GetForgotPasswordText() {
    return VumoLocalization::LocalizationUtil::GetString(ForgotPasswordButtonKey, "Reset password");
}

void AccountForgotPasswordView::Repaint() {
    AbstractAccountFormView::Repaint();
    if (TitleText) TitleText->SetText(GetTitleText());
    if (BodyText) BodyText->SetText(GetBodyText());
    if (ResetPasswordButtonText) ResetPasswordButtonText->SetText(GetForgotPasswordText());
    // Old listeners go first because Repaint can run many times: without this, two repaints would
    // leave two listeners on one button.
    for (const auto& b : {BackButtonRef, ResetPasswordButton})
        if (b) b->onClick().RemoveAllListeners();
    if (BackButtonRef && BackAction) BackButtonRef->onClick().AddListener([this] { DispatchBackAction(); });
    if (ResetPasswordButton && ResetPasswordAction)
        ResetPasswordButton->onClick().AddListener([this] { InvokeIfNotBusy(ResetPasswordAction); });
}

void AccountForgotPasswordView::OnDestroy() {
    // The listeners capture a bare this, so they are taken off before the view goes away; clearing
    // the action then releases whatever it captured.
    for (const auto& b : {BackButtonRef, ResetPasswordButton})
        if (b) b->onClick().RemoveAllListeners();
    ResetPasswordAction = nullptr;
    AbstractAccountFormView::OnDestroy();
}

} // namespace VumoStore::Accounts
