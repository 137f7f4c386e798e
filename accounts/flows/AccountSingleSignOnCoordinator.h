// Single sign-on: a sibling app of this family that is signed in leaves a shared sign-in token on
// the device. The outer flow picks the first listed sibling with a token, the data flow exchanges
// it for this app's own tokens and reads the account's address under them (both requests within
// one 5-second budget), and the confirmation asks the grown-up: continue as this account, use a
// different one, or go back. Only continue stores the new tokens (through the account model) and
// fetches the account data; every other ending runs FailureAction and stores nothing.
#pragma once

#include "accounts/Export.h"

#include "screens/core/Coordinator.h"
#include "screens/views/ActionView.h"

#include "engine/core/Delegate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
}

namespace VumoStore {
class IViewLoader;
}

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountSingleSignOnConfirmationView : public ActionView {
public:
    std::string AccountEmail;
    engine::Action AboutBundlesAccountsAction;

    engine::Ref<engine::Button> InfoButton() const { return m_InfoButton; }

    void Repaint() override;
    static constexpr const char* BodyKey = "AccountSingleSignOnConfirmationView.Body.Text";
    static constexpr const char* BodyDefault = "Another of our apps on this device is signed in as\n<b>{0}</b>";
    // The body names the address.
    std::optional<std::string> GetBodyText() override;
    void OnDestroy() override;
    // Authored: m_InfoButton (node path).
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::Button> m_InfoButton;
};

class ACCOUNTS_API AccountSingleSignOnDataCoordinator
    : public Coordinator,
      public std::enable_shared_from_this<AccountSingleSignOnDataCoordinator> {
public:
    struct Status {
        bool IsValid = false;
        std::string EmailAddress;
        std::string AccessToken;
        std::string RefreshToken;
    };
    // Both requests together.
    static constexpr float TimeoutInSeconds = 5.0f;
    // What the profile request may still take after the exchange took `elapsedSeconds`; -1 (its
    // default time-out) once the budget is used up.
    static float RemainingBudget(float elapsedSeconds);

    std::string ProductLine;
    std::string ClientId;
    std::function<void(Status)> CompleteAction;
    engine::Action ErrorAction;

protected:
    engine::Routine RunImpl() override;

private:
    void Fail();
    Status m_AccountStatus;
};

class AccountSingleSignOnConfirmationCoordinator
    : public Coordinator,
      public std::enable_shared_from_this<AccountSingleSignOnConfirmationCoordinator> {
public:
    engine::Action BackAction, ContinueAction, DifferentAccountAction;
    std::string EmailAddress;

protected:
    engine::Routine RunImpl() override;
    virtual void RunAccountSingleSignOnConfirmationView();
    virtual void RunAboutBundlesAccounts();

private:
    std::shared_ptr<IViewLoader> ConfirmationLoader();
    void OnAnswer(const engine::Action& action, const char* name);
};

class ACCOUNTS_API AccountSingleSignOnCoordinator
    : public Coordinator,
      public std::enable_shared_from_this<AccountSingleSignOnCoordinator> {
public:
    engine::Action SuccessAction;
    engine::Action FailureAction;
    AccountSingleSignOnDataCoordinator::Status SingleSignOnStatus;

    // The sibling apps' product lines in the settings' order, without empty ones and this app's own.
    static std::vector<std::string> ProductLines();
    // The first of them with a shared token on the device.
    std::optional<std::string> GetProductLine();
    std::string ClientId();

protected:
    engine::Routine RunImpl() override;

private:
    void OnDataCoordinatorCompleted(const AccountSingleSignOnDataCoordinator::Status& status);
    void OnDataCoordinatorError();
    void OnContinue();
    void OnFailure();
};

} // namespace VumoStore::Accounts
