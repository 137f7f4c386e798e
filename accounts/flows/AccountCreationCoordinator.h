// Account creation: the form (e-mail address, password, the privacy-and-terms box) with local
// checks in a fixed order (address missing, address invalid, password missing, password shorter
// than 8 UTF-16 units, box not ticked), each answered by an overlay before anything is sent; then
// the request behind the connecting indicator and an answer for every way it can fail (a taken
// address hands over to the already-exists flow). In the regions that need it, data-collection
// consent comes first. Without a way back, connection failures are counted and every second one
// offers to skip. The policy links, on the form and on the confirmation overlay alike, open only
// after the grown-up gate. AccountCompleteCreationCoordinator resumes a creation left pending.
#pragma once

#include "accounts/Export.h"

#include "accounts/flows/AbstractAccountFormView.h"
#include "accounts/flows/AccountFormFields.h"
#include "accounts/flows/AccountViews.h"

#include "screens/core/AccountFlows.h"
#include "screens/forms/FormInput.h"
#include "screens/forms/FormPasswordInput.h"

#include <string>

namespace VumoStore {
class IStoreFactory;
}

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountCreationView : public AbstractAccountFormView, public IAccountFormResult {
public:
    engine::Action InfoAction, SignInAction, CreateAccountAction, PrivacyPolicyAction, TermsOfUseAction;
    std::string PrefilledEmail, PrefilledPassword;

    engine::Ref<engine::Button> BackButtonRef, InfoButton, SignInAccountButton, ContinueButton, FooterPrivacyButton,
        FooterTermsButton, PolicyToggle;
    engine::Ref<engine::GameObject> EmailNode, PasswordNode, PolicyToggleCheck;
    engine::Ref<FormEmailInput> EmailInput() const { return FormItemOn<FormEmailInput>(EmailNode); }
    engine::Ref<FormPasswordInput> PasswordInput() const { return FormItemOn<FormPasswordInput>(PasswordNode); }

    std::string EmailAddress() const override;
    std::string Password() const override;
    // False without a box in the template.
    bool IsPolicyAndTermsChecked() const override;
    void SetIsPolicyAndTermsChecked(bool checked);
    void ForcePasswordInputValidation();

    void Repaint() override;
    void OnDestroy() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    void DispatchCreateAccountAction();
    bool m_PolicyChecked = false;
};

class ACCOUNTS_API AccountCreationCoordinator : public VumoStore::AccountCreationCoordinator,
                                                public IAccountFormResult,
                                                public std::enable_shared_from_this<AccountCreationCoordinator> {
public:
    static constexpr int MinimumPasswordLength = 8;
    engine::Action CloseAction;
    std::string EmailAddressValue;
    std::string PasswordValue;
    bool PolicyAndTermsChecked = false;
    bool SkipSingleSignOn = false;
    bool EnteredInvalidPasswordDuringAccountCreation = false;
    // A new account is announced (a screen saying it is ready, whose button goes on) before
    // CompleteAction runs; callers that show nothing of their own after the flow set it.
    bool AnnouncesCreatedAccount = false;

    static void Install(IStoreFactory& factory);
    static bool IsRestrictedRegion(const std::string& region);
    // UTF-16 code units of a UTF-8 text.
    static size_t Utf16Length(const std::string& text);

    std::string EmailAddress() const override { return EmailAddressValue; }
    std::string Password() const override { return PasswordValue; }
    bool IsPolicyAndTermsChecked() const override { return PolicyAndTermsChecked; }
    virtual int MaxCreationTroubleConnectingErrorsCount() const;
    virtual int MaxAccountCreationSkippedCount() const;
    virtual std::string PrivacyPolicyUrl() const;
    virtual std::string TermsOfUseUrl() const;
    int TroubleConnectingErrorsCount() const { return m_TroubleConnectingErrorsCount; }

    void RunAccountCreationForm(engine::Action onViewLoadedAction = nullptr);
    void RunAccountCreationOperation();
    void RunSignIn();
    void OpenUrlAfterParentalLock(const std::string& url, engine::Action passAction, engine::Action cancelAction);
    void CollectAccountFormResult(const IAccountFormResult& result);
    void TroubleConnecting();
    void SkipCreation();

protected:
    engine::Routine RunImpl() override;
    void RunAccountCreation();
    virtual void OnSuccess();
    virtual void OnAccountAlreadyExistError(const std::string& emailAddress);
    virtual void OnCreationSkip();
    // The missing and invalid address overlays over the current view.
    void OnEmailAddressMissingError();
    void OnEmailAddressNotValidError();
    // The policy and terms pages, each after its event and a forced grown-up gate.
    void OpenPrivacyPolicyAfterParentalLock(engine::Action passAction, engine::Action cancelAction);
    void OpenTermsOfUseAfterParentalLock(engine::Action passAction, engine::Action cancelAction);

private:
    engine::Routine Create(std::shared_ptr<void> keepAlive, std::string emailAddress, std::string password,
                           bool checked);
    template <class T>
    void OpenErrorAsOverlay();
    template <class T>
    void OpenRetryView();
    void OnInvalidPasswordError(int minimumPasswordLength);
    void OnPolicyAndTermsOfUseError();
    void OnReachedMaxTroubleConnectingErrors();
    void RunAboutBundlesAccounts();
    void OnAccountCreated();
    std::string StoreSetting(const char* name) const;
    int m_TroubleConnectingErrorsCount = 0;
};

class AccountCompleteCreationCoordinator : public Coordinator {
public:
    engine::Action ImpressionAction, BackAction, ExitAction, SkipAction, CompleteAction;

protected:
    engine::Routine RunImpl() override;
};

} // namespace VumoStore::Accounts
