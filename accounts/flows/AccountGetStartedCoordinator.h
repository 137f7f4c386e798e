// The get-started flow of onboarding: a grown-up either goes on without an account or signs in.
// When a sibling app left a shared sign-in token on the device the known-user screen shows
// instead, whose main button signs in and whose second button skips for now. Every choice passes
// the grown-up gate first; cancelling the gate, or backing out of sign-in, reopens the same screen.
// The flow ends by running CompleteAction, or LaterAction when the grown-up puts it off ("Later",
// no gate: nothing is decided, and the screen comes back on the next start). Where no account
// service can be reached, the plain screen says that accounts are not available and offers no
// sign-in.
#pragma once

#include "accounts/Export.h"

#include "screens/core/Coordinator.h"
#include "screens/core/ViewTemplate.h"
#include "screens/views/AnimatedView.h"

#include "framework/core/Localization/LocalizedMeshReference.h"

#include "engine/core/Delegate.h"

#include <memory>
#include <string>

namespace engine {
class Button;
}

namespace VumoUI {
class MeshGraphic;
}

namespace VumoStore {
class IStoreFactory;
class ParentalLockCoordinator;
class AccountSignInCoordinator;
} // namespace VumoStore

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountGetStartedView : public AnimatedView {
public:
    engine::Action GetStartedAction;
    engine::Action SignInAction;
    // Without it the "Later" button is hidden.
    engine::Action LaterAction;
    // The body says that accounts are not available here.
    bool AccountsUnavailable = false;
    static constexpr const char* UnavailableBodyKey = "AccountGetStartedView.Unavailable.Body.Text";

    engine::Ref<engine::Button> GetStartedButton() const { return m_GetStartedButton; }
    engine::Ref<engine::Button> AlreadyHaveAnAccountButton() const { return m_AlreadyHaveAnAccountButton; }
    engine::Ref<engine::Button> LaterButton() const { return m_LaterButton; }
    // The title artwork per language; without both the title stays as authored.
    engine::Ref<VumoLocalization::LocalizedMeshReference> m_LocalizedTitleMeshReference;
    engine::Ref<VumoUI::MeshGraphic> m_LocalizedTitleMeshGraphic;
    bool IsTitleLoading() const { return m_LocalizationMeshRoutine.IsRunning(); }

    void InitializeDummyValues() override;
    void Repaint() override;
    void OnDestroy() override;
    // Authored: m_GetStartedButton, m_AlreadyHaveAnAccountButton, m_LaterButton, m_BodyText and
    // m_LocalizedTitleMeshGraphic (node paths).
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Routine LoadTitle();
    void RemoveListeners();

    engine::Ref<engine::Button> m_GetStartedButton;
    engine::Ref<engine::Button> m_AlreadyHaveAnAccountButton;
    engine::Ref<engine::Button> m_LaterButton;
    engine::Ref<engine::GameObject> m_BodyNode;
    engine::Coroutine m_LocalizationMeshRoutine;
};

// The same screen for a grown-up whose sign-in a sibling app shared; only its template differs.
class ACCOUNTS_API AccountGetStartedKnownUserView : public AccountGetStartedView {};

class AccountGetStartedCoordinator : public Coordinator,
                                     public std::enable_shared_from_this<AccountGetStartedCoordinator> {
public:
    static constexpr const char* SignInContext = "Sign In";
    static constexpr const char* GetStartedKnownUserContext = "Get Started - Known User";
    static constexpr const char* GetStartedContext = "Get Started";
    static constexpr const char* KnownUserSignInContext = "Sign In - Known User";
    static constexpr const char* KnownUserSkipContext = "Skip - Known User";
    static constexpr const char* LaterContext = "Later";

    engine::Action CompleteAction;
    // Run by "Later"; without it the screens offer no "Later".
    engine::Action LaterAction;

    // A sibling app's latest shared sign-in token is on the device.
    bool HasSharedToken();

protected:
    engine::Routine RunImpl() override;
    virtual void OnSignIn();
    virtual void OnGetStarted();
    virtual void OnKnownUserSignIn();
    virtual void OnKnownUserSkip();
    virtual void OnSignInBack();
    virtual void OnKnownUserSignInBack();
    virtual void OnSignInComplete();
    virtual void OnComplete();
    virtual void RunGetStarted();
    virtual void RunGetStartedKnownUser();
    virtual void RunSignIn();
    virtual void RunSignInKnownUser();
    virtual void RunParentalLock(const std::string& context, engine::Action passAction, engine::Action cancelAction);
    void TrackResult(const std::string& eventName, const std::string& action);

private:
    template <class View>
    void OpenScreen(engine::Action mainAction, engine::Action secondAction, bool accountsUnavailable = false);
    bool AccountsAvailable();
    void RunSignInWithBack(engine::Action backAction);
};

} // namespace VumoStore::Accounts
