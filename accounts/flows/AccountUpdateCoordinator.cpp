#include "accounts/flows/AccountUpdateCoordinator.h"

#include "accounts/flows/AccountFlowSupport.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/ReferenceableViewAttribute.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAccountUpdateCoordinator() {
    ReferenceableViewAttribute::Mark<AccountMigrationUpdateEmailView>();
    ReferenceableViewAttribute::Mark<AccountMigrationSetPasswordView>();
    ReferenceableViewAttribute::Mark<AccountMigrationCompletedView>();
}

namespace {

using VumoLocalization::LocalizationUtil;

void SetText(const engine::Ref<engine::Text>& text, const char* key, const char* defaultText) {
    if (text) text->SetText(LocalizationUtil::GetString(key, defaultText));
}

void Unbind(std::initializer_list<engine::Ref<engine::Button>> buttons) {
    for (const auto& b : buttons)
        if (b) b->onClick().RemoveAllListeners();
}
} // namespace

// [SECTION] The e-mail view

std::string AccountMigrationUpdateEmailView::Email() const { return FieldText(EmailInput()); }

void AccountMigrationUpdateEmailView::Repaint() {
    AbstractAccountFormView::Repaint();
    if (!PrefilledEmail.empty()) {
        SetFieldText(EmailInput(), PrefilledEmail);
        PrefilledEmail.clear();
    }
    SetText(m_TitleText, "AccountMigrationUpdateEmail.Title.Text", "Update your email");
    SetText(m_BodyText, "AccountMigrationUpdateEmail.Body.Text",
            "Your whole family can use this email to access\nPipkin on all devices.");
    SetText(m_ContinueButtonText, "AccountMigrationUpdateEmail.Continue.Text", "Continue");
    SetText(m_UseDifferentAccountButtonText, "AccountMigrationUpdateEmail.UseDifferentAccount.Text",
            "Use a different account");
    Unbind({m_BackButton, m_ContinueButton, m_UseDifferentAccountButton});
    if (m_BackButton) {
        m_BackButton->gameObject()->SetActive(static_cast<bool>(BackAction));
        if (BackAction) m_BackButton->onClick().AddListener([this] { DispatchBackAction(); });
    }
    if (m_ContinueButton && ContinueAction)
        m_ContinueButton->onClick().AddListener([this] { InvokeIfNotBusy(ContinueAction); });
    if (m_UseDifferentAccountButton && UseDifferentAccountAction)
        m_UseDifferentAccountButton->onClick().AddListener([this] { InvokeIfNotBusy(UseDifferentAccountAction); });
}

void AccountMigrationUpdateEmailView::OnDestroy() {
    AbstractAccountFormView::OnDestroy();
    Unbind({m_BackButton, m_ContinueButton, m_UseDifferentAccountButton});
    ContinueAction = UseDifferentAccountAction = BackAction = nullptr;
}

void AccountMigrationUpdateEmailView::ApplyTemplateFields(const nlohmann::json& fields,
                                                          const TemplateReferences& references) {
    AbstractAccountFormView::ApplyTemplateFields(fields, references);
    m_TitleText = references.Component<engine::Text>(fields, "m_TitleText");
    m_BodyText = references.Component<engine::Text>(fields, "m_BodyText");
    m_ContinueButtonText = references.Component<engine::Text>(fields, "m_ContinueButtonText");
    m_UseDifferentAccountButtonText = references.Component<engine::Text>(fields, "m_UseDifferentAccountButtonText");
    m_BackButton = references.Component<engine::Button>(fields, "m_BackButton");
    m_ContinueButton = references.Component<engine::Button>(fields, "m_ContinueButton");
    m_UseDifferentAccountButton = references.Component<engine::Button>(fields, "m_UseDifferentAccountButton");
    m_EmailNode = TemplateNode(fields, "m_EmailInput", references);
}

void AccountMigrationUpdateEmailView::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractAccountFormView::OnAfterInstantiate(map);
    for (auto* t : {&m_TitleText, &m_BodyText, &m_ContinueButtonText, &m_UseDifferentAccountButtonText}) map.Remap(*t);
    for (auto* b : {&m_BackButton, &m_ContinueButton, &m_UseDifferentAccountButton}) map.Remap(*b);
    map.Remap(m_EmailNode);
}

// [SECTION] The password view

std::string AccountMigrationSetPasswordView::Password() const { return FieldText(PasswordInput()); }

void AccountMigrationSetPasswordView::Repaint() {
    AbstractAccountFormView::Repaint();
    if (!PrefilledPassword.empty()) {
        SetFieldText(PasswordInput(), PrefilledPassword);
        PrefilledPassword.clear();
    }
    SetText(m_TitleText, "AccountMigrationSetPassword.Title.Text", "Create your family account");
    SetText(m_BodyText, "AccountMigrationSetPassword.Body.Text",
            "Choose one password for the whole family.\nYou can all sign in with it.");
    SetText(m_ContinueText, "AccountMigrationSetPassword.Continue.Text", "Continue");
    SetText(m_FooterTitleText, "AccountMigrationSetPassword.FooterTitle.Text", "By continuing, you agree to our");
    SetText(m_PrivacyText, "AccountMigrationSetPassword.FooterPrivacy.Text", "Privacy Policy");
    SetText(m_AndText, "AccountMigrationSetPassword.FooterAnd.Text", "and");
    SetText(m_TermsOfUseText, "AccountMigrationSetPassword.FooterTermsOfUse.Text", "Terms of Use");
    if (auto input = PasswordInput())
        input->m_MinimumPasswordLength = AccountCreationCoordinator::MinimumPasswordLength;
    Unbind({m_BackButton, m_ContinueButton, m_PrivacyPolicyButton, m_TermsOfUseButton});
    if (m_BackButton) {
        m_BackButton->gameObject()->SetActive(static_cast<bool>(BackAction));
        if (BackAction) m_BackButton->onClick().AddListener([this] { DispatchBackAction(); });
    }
    for (auto [button, action] :
         {std::pair{m_ContinueButton, &ContinueAction}, std::pair{m_PrivacyPolicyButton, &PrivacyPolicyAction},
          std::pair{m_TermsOfUseButton, &TermsOfUseAction}}) {
        engine::Action* act = action;
        if (button && *act) button->onClick().AddListener([this, act] { InvokeIfNotBusy(*act); });
    }
}

void AccountMigrationSetPasswordView::OnDestroy() {
    AbstractAccountFormView::OnDestroy();
    Unbind({m_BackButton, m_ContinueButton, m_PrivacyPolicyButton, m_TermsOfUseButton});
    ContinueAction = PrivacyPolicyAction = TermsOfUseAction = BackAction = nullptr;
}

void AccountMigrationSetPasswordView::ApplyTemplateFields(const nlohmann::json& fields,
                                                          const TemplateReferences& references) {
    AbstractAccountFormView::ApplyTemplateFields(fields, references);
    m_TitleText = references.Component<engine::Text>(fields, "m_TitleText");
    m_BodyText = references.Component<engine::Text>(fields, "m_BodyText");
    m_ContinueText = references.Component<engine::Text>(fields, "m_ContinueText");
    m_FooterTitleText = references.Component<engine::Text>(fields, "m_FooterTitleText");
    m_PrivacyText = references.Component<engine::Text>(fields, "m_PrivacyText");
    m_AndText = references.Component<engine::Text>(fields, "m_AndText");
    m_TermsOfUseText = references.Component<engine::Text>(fields, "m_TermsOfUseText");
    m_BackButton = references.Component<engine::Button>(fields, "m_BackButton");
    m_ContinueButton = references.Component<engine::Button>(fields, "m_ContinueButton");
    m_PrivacyPolicyButton = references.Component<engine::Button>(fields, "m_PrivacyPolicyButton");
    m_TermsOfUseButton = references.Component<engine::Button>(fields, "m_TermsOfUseButton");
    m_PasswordNode = TemplateNode(fields, "m_PasswordInput", references);
}

void AccountMigrationSetPasswordView::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractAccountFormView::OnAfterInstantiate(map);
    for (auto* t : {&m_TitleText, &m_BodyText, &m_ContinueText, &m_FooterTitleText, &m_PrivacyText, &m_AndText,
                    &m_TermsOfUseText})
        map.Remap(*t);
    for (auto* b : {&m_BackButton, &m_ContinueButton, &m_PrivacyPolicyButton, &m_TermsOfUseButton}) map.Remap(*b);
    map.Remap(m_PasswordNode);
}

// [SECTION] The completed view

void AccountMigrationCompletedView::Repaint() {
    AnimatedView::Repaint();
    SetText(m_TitleText, "AccountMigrationCompleted.Title.Text", "You're all set!");
    SetText(m_BodyText, "AccountMigrationCompleted.Body.Text",
            "We'll email you to confirm the changes. Meanwhile,\nyou're ready to play Pipkin.");
    SetText(m_PlayNowText, "AccountMigrationCompleted.PlayNow.Text", "Play now");
    Unbind({m_PlayNowButton});
    if (m_PlayNowButton && PlayNowAction)
        m_PlayNowButton->onClick().AddListener([this] { InvokeIfNotBusy(PlayNowAction); });
}

void AccountMigrationCompletedView::OnDestroy() {
    AnimatedView::OnDestroy();
    Unbind({m_PlayNowButton});
    PlayNowAction = nullptr;
}

void AccountMigrationCompletedView::ApplyTemplateFields(const nlohmann::json& fields,
                                                        const TemplateReferences& references) {
    AnimatedView::ApplyTemplateFields(fields, references);
    m_TitleText = references.Component<engine::Text>(fields, "m_TitleText");
    m_BodyText = references.Component<engine::Text>(fields, "m_BodyText");
    m_PlayNowText = references.Component<engine::Text>(fields, "m_PlayNowText");
    m_PlayNowButton = references.Component<engine::Button>(fields, "m_PlayNowButton");
}

void AccountMigrationCompletedView::OnAfterInstantiate(const engine::CloneMap& map) {
    AnimatedView::OnAfterInstantiate(map);
    for (auto* t : {&m_TitleText, &m_BodyText, &m_PlayNowText}) map.Remap(*t);
    map.Remap(m_PlayNowButton);
}

// [SECTION] The flow

std::shared_ptr<AccountUpdateCoordinator> AccountUpdateCoordinator::Self() {
    return std::static_pointer_cast<AccountUpdateCoordinator>(shared_from_this());
}

engine::Routine AccountUpdateCoordinator::RunImpl() {
    RunUpdateEmailForm();
    co_return;
}

void AccountUpdateCoordinator::RunUpdateEmailForm() { CoordinatorRunner()->RunNext(OpenEmailForm(Self())); }

void AccountUpdateCoordinator::RunUpdatePasswordForm() { CoordinatorRunner()->RunNext(OpenPasswordForm(Self())); }

engine::Routine AccountUpdateCoordinator::OpenEmailForm(std::shared_ptr<AccountUpdateCoordinator> self) {
    auto loader = StoreFactory()->CreateViewLoader<AccountMigrationUpdateEmailView>();
    loader->OnViewDidLoadAction = [self](const engine::Ref<AccountMigrationUpdateEmailView>& view) {
        engine::WeakRef<AccountMigrationUpdateEmailView> weakView = view;
        view->BackAction = self->BackAction;
        view->ContinueAction = [self, weakView] {
            if (auto form = weakView.Lock()) self->EmailAddressValue = form->Email();
            self->CoordinatorRunner()->RunNext(self->RunEmailValidation(self));
        };
        view->UseDifferentAccountAction = [self] { self->RunSignIn(); };
        view->PrefilledEmail = self->EmailAddressValue;
    };
    co_await CoordinatorRunner()->OpenViewAsCoroutine(loader, true, false);
}

engine::Routine AccountUpdateCoordinator::RunEmailValidation(std::shared_ptr<AccountUpdateCoordinator> self) {
    if (EmailAddressValue.empty()) {
        OnEmailAddressMissingError();
        co_return;
    }
    if (!IsValidEmailAddress(EmailAddressValue)) {
        OnEmailAddressNotValidError();
        co_return;
    }
    RunUpdatePasswordForm();
    co_await engine::NextFrame();
}

engine::Routine AccountUpdateCoordinator::OpenPasswordForm(std::shared_ptr<AccountUpdateCoordinator> self) {
    auto loader = StoreFactory()->CreateViewLoader<AccountMigrationSetPasswordView>();
    loader->OnViewDidLoadAction = [self](const engine::Ref<AccountMigrationSetPasswordView>& view) {
        engine::WeakRef<AccountMigrationSetPasswordView> weakView = view;
        view->BackAction = [self] { self->RunUpdateEmailForm(); };
        view->ContinueAction = [self, weakView] {
            if (auto form = weakView.Lock()) self->PasswordValue = form->Password();
            self->RunAccountCreationOperation();
        };
        // After the gate and the page, either way the form comes back with what was typed.
        auto keep = [self, weakView] {
            if (auto form = weakView.Lock()) self->PasswordValue = form->Password();
        };
        auto again = [self] { self->RunUpdatePasswordForm(); };
        view->PrivacyPolicyAction = [self, keep, again] {
            keep();
            self->OpenPrivacyPolicyAfterParentalLock(again, again);
        };
        view->TermsOfUseAction = [self, keep, again] {
            keep();
            self->OpenTermsOfUseAfterParentalLock(again, again);
        };
        view->PrefilledPassword = self->PasswordValue;
    };
    co_await CoordinatorRunner()->OpenViewAsCoroutine(loader, true, false);
}

void AccountUpdateCoordinator::OnSuccess() {
    auto self = Self(); // the view keeps its flow
    auto loader = StoreFactory()->CreateViewLoader<AccountMigrationCompletedView>();
    loader->OnViewDidLoadAction = [self](const engine::Ref<AccountMigrationCompletedView>& view) {
        view->PlayNowAction = [self] {
            if (self->CompleteAction) self->CompleteAction();
        };
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

} // namespace VumoStore::Accounts
