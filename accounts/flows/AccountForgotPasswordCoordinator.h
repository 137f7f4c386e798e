// The forgot-password flow: asks the account service to mail a password reset to the address the
// grown-up already typed in, then shows the check-your-e-mail notice naming that address. Without
// a usable address it warns and goes back at once. No connection and failed requests show retry
// screens that send the same address again. AccountCheckEmailView is that notice: its body is the
// template's localized text with the address as its one argument.
#pragma once

#include "accounts/Export.h"

#include "screens/core/Coordinator.h"
#include "screens/core/IViewLoader.h"
#include "screens/views/ActionView.h"

#include <string>

namespace VumoStore {
class LocalizedTextComponent;
}

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountCheckEmailView : public ActionView {
public:
    std::string AccountEmail;
    void ApplyLocalization() override;

private:
    engine::Ref<LocalizedTextComponent> m_LocalizedText;
    bool m_LookedUp = false;
};

class ACCOUNTS_API AccountForgotPasswordCoordinator
    : public Coordinator,
      public std::enable_shared_from_this<AccountForgotPasswordCoordinator> {
public:
    engine::Action BackAction;
    std::string PrefilledEmailAddress;
    std::string EmailAddress;

    void RunResetPassword(const std::string& emailAddress);
    void RetryResetPassword() { RunResetPassword(EmailAddress); }
    void Back() { OnBack(); }

protected:
    engine::Routine RunImpl() override;
    virtual void OnSuccess();
    virtual void OnTroubleConnectingError();
    virtual void OnNoInternetError();
    virtual void OnBack();
    virtual std::shared_ptr<IViewLoader> CreateActivityIndicator();

private:
    engine::Routine Reset(std::shared_ptr<void> keepAlive, std::string emailAddress);
    template <class T>
    void OpenRetryView();
};

} // namespace VumoStore::Accounts
