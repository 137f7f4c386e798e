#include "accounts/flows/AccountSignInView.h"

#include "screens/core/ReferenceableViewAttribute.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAccountSignInView() { ReferenceableViewAttribute::Mark<AccountSignInView>(); }

namespace {
void SetLocalizedText(const engine::Ref<engine::Text>& text, const char* key, const char* defaultText) {
    if (text) text->SetText(VumoLocalization::LocalizationUtil::GetString(key, defaultText));
}
} // namespace

void AccountSignInView::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractAccountFormView::OnAfterInstantiate(map);
    for (auto* t : {&TitleText, &BodyText, &CreateAccountText, &SignInButtonText, &ForgotPasswordText}) map.Remap(*t);
    for (auto* n : {&CreateAccountRoot, &CreateAccountSpacer, &EmailNode, &PasswordNode}) map.Remap(*n);
    for (auto* b : {&CreateAccountButton, &BackButtonRef, &CloseButtonRef, &SignInButton, &InfoButton,
                    &ForgotPasswordButton, &GotMopsleAccountButton})
        map.Remap(*b);
}

void AccountSignInView::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    AbstractAccountFormView::ApplyTemplateFields(fields, references);
    TitleText = references.Component<engine::Text>(fields, "m_TitleText");
    BodyText = references.Component<engine::Text>(fields, "m_BodyText");
    CreateAccountText = references.Component<engine::Text>(fields, "m_CreateAccountText");
    SignInButtonText = references.Component<engine::Text>(fields, "m_SignInButtonText");
    ForgotPasswordText = references.Component<engine::Text>(fields, "m_ForgotPasswordText");
    CreateAccountRoot = TemplateNode(fields, "m_CreateAccountRoot", references);
    CreateAccountSpacer = TemplateNode(fields, "m_CreateAccountSpacer", references);
    EmailNode = TemplateNode(fields, "m_EmailInput", references);
    PasswordNode = TemplateNode(fields, "m_PasswordInput", references);
    CreateAccountButton = references.Component<engine::Button>(fields, "m_CreateAccountButton");
    BackButtonRef = references.Component<engine::Button>(fields, "m_BackButton");
    CloseButtonRef = references.Component<engine::Button>(fields, "m_CloseButton");
    SignInButton = references.Component<engine::Button>(fields, "m_SignInButton");
    InfoButton = references.Component<engine::Button>(fields, "m_InfoButton");
    ForgotPasswordButton = references.Component<engine::Button>(fields, "m_ForgotPasswordButton");
    GotMopsleAccountButton = references.Component<engine::Button>(fields, "m_GotMopsleAccountButton");
}

std::string AccountSignInView::EmailAddress() const { return FieldText(EmailInput()); }
std::string AccountSignInView::Password() const { return FieldText(PasswordInput()); }

void AccountSignInView::Repaint() {
    AbstractAccountFormView::Repaint();
    if (!PrefilledEmail.empty()) {
        if (auto input = EmailInput()) SetFieldText(input, PrefilledEmail);
        PrefilledEmail.clear();
    }
    if (!PrefilledPassword.empty()) {
        if (auto input = PasswordInput()) SetFieldText(input, PrefilledPassword);
        PrefilledPassword.clear();
    }
    SetLocalizedText(TitleText, TitleKey, "Hello again!");
    SetLocalizedText(BodyText, BodyKey, "Need an account?");
    SetLocalizedText(CreateAccountText, CreateAccountKey, "Get Started?");
    SetLocalizedText(SignInButtonText, SignInButtonKey, "Sign in");
    SetLocalizedText(ForgotPasswordText, ForgotPasswordButtonKey, "Forgot password?");

    // Each button runs its action through the busy guard; `hide` buttons are hidden without one.
    auto bind = [this](const engine::Ref<engine::Button>& button, const engine::Action* action, bool hide) {
        if (!button) return;
        button->onClick().RemoveAllListeners();
        if (hide) button->gameObject()->SetActive(static_cast<bool>(*action));
        if (!*action) return;
        button->onClick().AddListener([this, action] { InvokeIfNotBusy(*action); });
    };
    bind(BackButtonRef, &BackAction, true);
    bind(CloseButtonRef, &CloseAction, true);
    bind(SignInButton, &SignInAction, false);
    bind(InfoButton, &AboutBundlesAccountsAction, true);
    bind(ForgotPasswordButton, &ForgotPasswordAction, false);
    bind(CreateAccountButton, &CreateAccountAction, false);
    bind(GotMopsleAccountButton, &AboutMopsleAccountsAction, true);
    if (CreateAccountRoot) CreateAccountRoot->SetActive(static_cast<bool>(CreateAccountAction));
    if (CreateAccountSpacer) CreateAccountSpacer->SetActive(!CreateAccountAction);
}

void AccountSignInView::OnDestroy() {
    for (const auto& b : {CreateAccountButton, BackButtonRef, CloseButtonRef, SignInButton, InfoButton,
                          ForgotPasswordButton, GotMopsleAccountButton})
        if (b) b->onClick().RemoveAllListeners();
    CloseAction = SignInAction = ForgotPasswordAction = CreateAccountAction = AboutBundlesAccountsAction =
        AboutMopsleAccountsAction = nullptr;
    AbstractAccountFormView::OnDestroy();
}

} // namespace VumoStore::Accounts
