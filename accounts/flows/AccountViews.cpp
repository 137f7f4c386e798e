/*
 * Marks the account views as referenceable and supplies what some of them add to the base action
 * view: a body text with a number in its plural form, two policy buttons, and the pitch texts. The
 * policy buttons are read from the template, remapped when the view is cloned, and wired to their
 * actions on repaint. The owner of a view therefore sets its actions before the repaint that is
 * meant to wire them.
 */
#include "accounts/flows/AccountViews.h"

#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/text/LocalizedTextComponent.h"

#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Localization/LocalizedStringDefinition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAccountViews() {
    ReferenceableViewAttribute::Mark<ErrorAccountMissingEmailView>();
    ReferenceableViewAttribute::Mark<ErrorAccountInvalidEmailView>();
    ReferenceableViewAttribute::Mark<ErrorAccountCreationMissingPasswordView>();
    ReferenceableViewAttribute::Mark<ErrorAccountCreationInvalidPasswordView>();
    ReferenceableViewAttribute::Mark<ErrorAccountCreationConfirmPolicyAndTermsView>();
    ReferenceableViewAttribute::Mark<AccountTroubleConnectingFullscreenErrorView>(true);
    ReferenceableViewAttribute::Mark<AccountsUnavailableView>();
    ReferenceableViewAttribute::Mark<AccountCreatedView>();
    ReferenceableViewAttribute::Mark<AccountAboutBundleAccountsView>(true);
    ReferenceableViewAttribute::Mark<AccountCreatePitchView>(true);
    ReferenceableViewAttribute::Mark<AccountCreatePitchForcedView>(true);
}

namespace {

using VumoLocalization::LocalizationUtil;
} // namespace

void ErrorAccountCreationInvalidPasswordView::ApplyLocalization() {
    ActionView::ApplyLocalization();
    auto body = BodyText();
    // The flag is separate from the reference so that a body without the component is searched
    // only once. While there is no body yet the flag stays false, and a later call tries again.
    if (!m_BodyLookedUp && body) {
        m_BodyLocalizedText = body->GetComponent<LocalizedTextComponent>();
        m_BodyLookedUp = true;
    }
    // A negative minimum leaves the body as the base class set it. Zero and above go on to the
    // plural lookup: with 8, the count 8 selects the form and "8" fills its placeholder.
    if (!body || !m_BodyLocalizedText || MinimumPasswordLength < 0) return;
    const auto& definition = m_BodyLocalizedText->LocalizedStringDefinition();
    if (!definition) return;
    SetBodyText(LocalizationUtil::GetPluralStringFormat(
        definition->Key(), definition->DefaultValue(), MinimumPasswordLength, {std::to_string(MinimumPasswordLength)}));
}

void ErrorAccountCreationConfirmPolicyAndTermsView::Repaint() {
    ActionView::Repaint();
    for (auto& [button, action] :
         {std::pair{m_PrivacyButton, &PrivacyAction}, std::pair{m_TermsButton, &TermsAction}}) {
        if (!button) continue;
        // Repaint can run many times, so old listeners go first; otherwise one click would run the
        // action once per repaint. A button whose action is empty at this point ends up with no
        // listener.
        button->onClick().RemoveAllListeners();
        // The listener keeps the member's address and not a copy of the action, so an action
        // replaced after the repaint is the one that a click runs.
        engine::Action* act = action;
        if (*act) button->onClick().AddListener([this, act] { InvokeIfNotBusy(*act); });
    }
}

void ErrorAccountCreationConfirmPolicyAndTermsView::ApplyTemplateFields(const nlohmann::json& fields,
                                                                        const TemplateReferences& references) {
    AnimatedView::ApplyTemplateFields(fields, references);
    m_PrivacyButton = references.Component<engine::Button>(fields, "m_PrivacyButton");
    m_TermsButton = references.Component<engine::Button>(fields, "m_TermsButton");
}

void ErrorAccountCreationConfirmPolicyAndTermsView::OnAfterInstantiate(const engine::CloneMap& map) {
    AnimatedView::OnAfterInstantiate(map);
    map.Remap(m_PrivacyButton);
    map.Remap(m_TermsButton);
}

std::optional<std::string> AccountCreatePitchView::GetTitleText() {
    return LocalizationUtil::GetString("AccountCreatePitchView.Title.Text", "We've made a few upgrades");
}
std::optional<std::string> AccountCreatePitchView::GetBodyText() {
    return LocalizationUtil::GetString("AccountCreatePitchView.Body.Text",
                                       "Update your account details to unlock the newest features.");
}
std::optional<std::string> AccountCreatePitchView::GetPrimaryButtonText() {
    return LocalizationUtil::GetString("AccountCreatePitchView.PrimaryButton.Text", "Update now");
}

} // namespace VumoStore::Accounts
