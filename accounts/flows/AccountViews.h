// The account views that the creation flow and other account flows open: the input error
// overlays for the e-mail address and the password, the policy-and-terms confirmation, the
// full-screen trouble-connecting error, the accounts-unavailable and account-created screens, the
// about-family-accounts view and the account pitch views. All are action views whose texts live in their templates
// unless given here, and IAccountFormResult, what an account form hands back to its flow.
#pragma once

#include "accounts/Export.h"

#include "screens/views/ActionView.h"

#include <string>

namespace engine {
class Button;
}

namespace VumoStore {
class LocalizedTextComponent;
}

namespace VumoStore::Accounts {

class IAccountFormResult {
public:
    virtual ~IAccountFormResult() = default;
    virtual std::string EmailAddress() const = 0;
    virtual std::string Password() const = 0;
    virtual bool IsPolicyAndTermsChecked() const = 0;
};

class ACCOUNTS_API ErrorAccountMissingEmailView : public ActionView {};
class ACCOUNTS_API ErrorAccountInvalidEmailView : public ActionView {};
class ACCOUNTS_API ErrorAccountCreationMissingPasswordView : public ActionView {};

// Its body names the minimum length in the plural form that fits it.
class ACCOUNTS_API ErrorAccountCreationInvalidPasswordView : public ActionView {
public:
    int MinimumPasswordLength = 8;
    void ApplyLocalization() override;

private:
    engine::Ref<LocalizedTextComponent> m_BodyLocalizedText;
    bool m_BodyLookedUp = false;
};

// Its privacy and terms buttons run their actions (the flow sends them through the grown-up gate).
class ACCOUNTS_API ErrorAccountCreationConfirmPolicyAndTermsView : public ActionView {
public:
    engine::Action PrivacyAction;
    engine::Action TermsAction;
    engine::Ref<engine::Button> PrivacyButton() const { return m_PrivacyButton; }
    engine::Ref<engine::Button> TermsButton() const { return m_TermsButton; }
    void Repaint() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::Button> m_PrivacyButton;
    engine::Ref<engine::Button> m_TermsButton;
};

class ACCOUNTS_API AccountTroubleConnectingFullscreenErrorView : public ActionView {};
// No account service can be reached from here: said plainly, with one button back.
class ACCOUNTS_API AccountsUnavailableView : public ActionView {};
// The account was created: said before the flow goes on.
class ACCOUNTS_API AccountCreatedView : public ActionView {};
class ACCOUNTS_API AccountAboutBundleAccountsView : public ActionView {};

class ACCOUNTS_API AccountCreatePitchView : public ActionView {
public:
    std::optional<std::string> GetTitleText() override;
    std::optional<std::string> GetBodyText() override;
    std::optional<std::string> GetPrimaryButtonText() override;
};
class ACCOUNTS_API AccountCreatePitchForcedView : public AccountCreatePitchView {};

} // namespace VumoStore::Accounts
