// Onboarding, the chain of store screens between the start-up scene and the title or the menu.
// On the store's first run, with nobody signed in, it runs the get-started flow and then the
// welcome screen, and completes; a signed-in grown-up on such a run exits at once. Later runs go
// through post-onboarding, which only offers an app update: it completes when the prompt was shown
// and closed, and exits otherwise. Either ending installs the session-inactivity action. Both
// replace the screen layer's stand-ins (Install).
#pragma once

#include "accounts/Export.h"

#include "screens/core/AccountFlows.h"
#include "screens/views/ActionView.h"

#include <memory>

namespace VumoStore {
class IStoreFactory;
}

namespace VumoStore::Accounts {

class ACCOUNTS_API WelcomeToAppView : public ActionView {};

class PostOnboardingCoordinator : public VumoStore::PostOnboardingCoordinator,
                                  public std::enable_shared_from_this<PostOnboardingCoordinator> {
public:
    bool ScreenWasDisplayed = false;

protected:
    engine::Routine RunImpl() override;
    virtual void RunPostOnboarding();
    virtual void OnUpdateAvailableImpression() {}
    virtual void OnUpdateAvailableClose();
    virtual void OnUpdateAvailableExit();
    virtual void OnComplete();
    virtual void OnExit();
    void MarkScreenWasDisplayed() { ScreenWasDisplayed = true; }
    void TrackResult(const std::string& eventName, const std::string& action);
};

class OnboardingCoordinator : public VumoStore::OnboardingCoordinator,
                              public std::enable_shared_from_this<OnboardingCoordinator> {
public:
    bool ScreenWasDisplayed = false;

    static void Install(IStoreFactory& factory);

protected:
    engine::Routine RunImpl() override;
    virtual void RunPostOnboarding();
    virtual void RunAccountGetStarted();
    virtual void RunWelcomeToApp();
    virtual void OnAccountGetStartedComplete();
    virtual void OnComplete();
    virtual void OnExit();
    virtual void UpdateShouldDisplayGetStarted();
    void MarkScreenWasDisplayed() { ScreenWasDisplayed = true; }

private:
    static void InstallSessionInactivityAction();
};

} // namespace VumoStore::Accounts
