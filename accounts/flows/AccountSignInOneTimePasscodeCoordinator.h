// Sign in by one-time passcode. AccountGetOneTimePasscodeCoordinator asks the account service to
// mail a code and hands the answer (format and expiry) on; an address without an account goes on
// to the passcode screen all the same, so the screen never tells whether an address has an
// account. AccountSignInOneTimePasscodeCoordinator shows the passcode screen (one box per
// character, only the allowed characters, the digits keyboard for number-only codes, and the
// minutes left), submits the code, asks for a new one when the answer has expired, and after the
// service's attempt limit switches passcodes off for the rest of the run and offers the password
// form. An answer whose expiry date cannot be read expires receipt time plus "expires_in" later.
#pragma once

#include "accounts/Export.h"

#include "accounts/flows/AbstractAccountFormView.h"
#include "accounts/flows/AccountFormFields.h"
#include "accounts/web/AccountEndpoints.h"

#include "screens/core/Coordinator.h"
#include "screens/forms/FormOneTimePasscodeInput.h"
#include "screens/views/ActionView.h"

#include <functional>
#include <string>

namespace VumoStore {
class LocalizedTextComponent;
}

namespace VumoStore::Accounts {

// The passcode format of the service's answer, for the passcode field.
OneTimePasscodeFormat PasscodeFormat(const OneTimePasscodeResponseJson& answer);

class ACCOUNTS_API AccountSignInOneTimePasscodeView : public AbstractAccountFormView {
public:
    std::function<void(const std::string&)> SignInAction;
    engine::Action AboutBundlesAccountsAction, UsePasswordAction, OneTimePasscodeLocalExpiryAction;
    VumoStore::OneTimePasscodeResponseJson PasscodeAnswer;

    engine::Ref<engine::Text> BodyText;
    engine::Ref<engine::Button> BackButtonRef, SignInButton, BundlesInfoButton, UsePasswordButton;
    // The passcode item's node. A template puts it after the box it copies (a registered
    // component only finds the registered components of the nodes before it).
    engine::Ref<engine::GameObject> PasscodeNode;
    engine::Ref<FormOneTimePasscodeInput> PasscodeInput() const {
        return FormItemOn<FormOneTimePasscodeInput>(PasscodeNode);
    }

    std::string Password() const;
    // Boxes shown, characters accepted and whether the digits keyboard is used.
    int BoxCount() const;
    bool UsesDigitsKeyboard() const;
    int BodyTextLastMinuteUpdated() const { return m_BodyTextLastMinuteUpdated; }
    // The minutes the countdown shows for a time left (ceiling; the smallest int for infinity).
    static int MinutesLeft(double millisecondsLeft);

    void OnWillAppear(bool animated) override;
    // The passcode field, the screen's one field, takes the keys as the screen has come in.
    void OnDidAppear(bool animated) override;
    void Repaint() override;
    void Update() override;
    void OnDestroy() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    void CountdownCheck();
    bool m_ShouldContinueCountdown = false;
    int m_BodyTextLastMinuteUpdated = -1;
    engine::Ref<LocalizedTextComponent> m_BodyLocalizedText;
    bool m_LookedUp = false;
};

class AccountSignInFromPreviousOneTimePasscodeView : public AccountSignInOneTimePasscodeView {};

class ACCOUNTS_API ErrorAccountSignInMissingOneTimePasscodeView : public ActionView {
public:
    int Digits = -1;
    void ApplyLocalization() override;

private:
    engine::Ref<LocalizedTextComponent> m_BodyLocalizedText;
    bool m_LookedUp = false;
};
class ACCOUNTS_API ErrorAccountSignInInvalidOneTimePasscodeView : public ActionView {};
class ACCOUNTS_API ErrorAccountSignInExpiredOneTimePasscodeView : public ActionView {};
class ACCOUNTS_API ErrorPasscodeTooManyAttemptsView : public ActionView {};

class AccountGetOneTimePasscodeCoordinator : public Coordinator,
                                             public std::enable_shared_from_this<AccountGetOneTimePasscodeCoordinator> {
public:
    std::string EmailAddress;
    engine::Action BackAction;
    std::function<void(const OneTimePasscodeResponseJson&)> SuccessAction;

    void RunGetOneTimePasscodeOperation();

protected:
    engine::Routine RunImpl() override;
    virtual void OnBack();
    virtual void OnSuccess(const OneTimePasscodeResponseJson& answer);

private:
    engine::Routine Request(std::shared_ptr<void> keepAlive);
    template <class T>
    void OpenError(bool retry);
};

class ACCOUNTS_API AccountSignInOneTimePasscodeCoordinator
    : public Coordinator,
      public std::enable_shared_from_this<AccountSignInOneTimePasscodeCoordinator> {
public:
    engine::Action BackAction;
    engine::Action CompleteAction;
    std::string EmailAddress;
    std::string CachedPasscode;
    OneTimePasscodeResponseJson PasscodeResponseJson;

    // The device clock is past the answer's expiry (compared in UTC).
    bool IsOneTimePasscodeResponseExpired() const;

    void RunEnterPasscode();
    void RunEnterPasscodeView(engine::Action onViewLoadedAction);
    void RunSubmitOneTimePasscodeOperation();

protected:
    engine::Routine RunImpl() override;
    virtual void OnBack();
    virtual void OnComplete();
    virtual void OnSignInOneTimePasscodeViewContinue(const std::string& passcode);
    virtual void OnGetOneTimePasscodeSuccess(const OneTimePasscodeResponseJson& answer);
    virtual void RunAccountGetOneTimePasscodeCoordinator();
    virtual void RunSignInAccountPasswordCoordinator();
    virtual void RunAccountAboutBundleAccountsView();

private:
    engine::Routine Submit(std::shared_ptr<void> keepAlive);
    void UsePasswordInsteadAction();
    template <class T>
    void OpenErrorAsOverlay(std::function<void(const engine::Ref<T>&)> setup = nullptr);
    template <class T>
    void OpenRetryView();
};

} // namespace VumoStore::Accounts
