// The account update of families who used the former single app: confirm or change the e-mail
// address, choose one password for the family, and the account is created exactly as the creation
// flow creates it (its checks, request, error views and retries, the sign-in hand-over and the
// policy links behind the grown-up gate); success shows "You're all set!", whose button runs
// CompleteAction. The migration flow starts it after the grown-up gate.
#pragma once

#include "accounts/Export.h"

#include "accounts/flows/AbstractAccountFormView.h"
#include "accounts/flows/AccountCreationCoordinator.h"
#include "accounts/flows/AccountFormFields.h"

#include "screens/forms/FormInput.h"
#include "screens/views/AnimatedView.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountMigrationUpdateEmailView : public AbstractAccountFormView {
public:
    engine::Action ContinueAction, UseDifferentAccountAction;
    std::string PrefilledEmail;

    engine::Ref<engine::Text> m_TitleText, m_BodyText, m_ContinueButtonText, m_UseDifferentAccountButtonText;
    engine::Ref<engine::Button> m_BackButton, m_ContinueButton, m_UseDifferentAccountButton;
    engine::Ref<engine::GameObject> m_EmailNode;
    engine::Ref<FormEmailInput> EmailInput() const { return FormItemOn<FormEmailInput>(m_EmailNode); }
    std::string Email() const;

    void Repaint() override;
    void OnDestroy() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

class ACCOUNTS_API AccountMigrationSetPasswordView : public AbstractAccountFormView {
public:
    engine::Action ContinueAction, PrivacyPolicyAction, TermsOfUseAction;
    std::string PrefilledPassword;

    engine::Ref<engine::Text> m_TitleText, m_BodyText, m_ContinueText, m_FooterTitleText, m_PrivacyText, m_AndText,
        m_TermsOfUseText;
    engine::Ref<engine::Button> m_BackButton, m_ContinueButton, m_PrivacyPolicyButton, m_TermsOfUseButton;
    engine::Ref<engine::GameObject> m_PasswordNode;
    engine::Ref<FormPasswordInput> PasswordInput() const { return FormItemOn<FormPasswordInput>(m_PasswordNode); }
    std::string Password() const;

    void Repaint() override;
    void OnDestroy() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

class ACCOUNTS_API AccountMigrationCompletedView : public AnimatedView {
public:
    engine::Action PlayNowAction;
    engine::Ref<engine::Text> m_TitleText, m_BodyText, m_PlayNowText;
    engine::Ref<engine::Button> m_PlayNowButton;

    void Repaint() override;
    void OnDestroy() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

class AccountUpdateCoordinator : public AccountCreationCoordinator {
public:
    void RunUpdateEmailForm();
    void RunUpdatePasswordForm();

protected:
    engine::Routine RunImpl() override;
    void OnSuccess() override;

private:
    std::shared_ptr<AccountUpdateCoordinator> Self();
    engine::Routine OpenEmailForm(std::shared_ptr<AccountUpdateCoordinator> self);
    engine::Routine OpenPasswordForm(std::shared_ptr<AccountUpdateCoordinator> self);
    engine::Routine RunEmailValidation(std::shared_ptr<AccountUpdateCoordinator> self);
};

} // namespace VumoStore::Accounts
