/*
 * Chooses what a player sees at onboarding and carries the result to one of two endings, complete
 * or exit. A player who is due the get-started flow and isn't signed in goes through it to a
 * welcome screen; other players go to post-onboarding, which runs the update check, unless they
 * are due it but already signed in, when onboarding exits at once. RunImpl only queues the next
 * step and returns: the rest happens in callbacks, and these hold a shared pointer that keeps the
 * flow alive until its child has finished with it.
 */
#include "accounts/flows/OnboardingCoordinator.h"

#include "accounts/flows/AccountGetStartedCoordinator.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFacade.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StoreContext.h"
#include "screens/core/StoreServices.h"
#include "screens/core/StoreSessionService.h"

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterOnboardingCoordinator() { ReferenceableViewAttribute::Mark<WelcomeToAppView>(); }

// [SECTION] Post-onboarding

engine::Routine PostOnboardingCoordinator::RunImpl() {
    RunPostOnboarding();
    co_return;
}

void PostOnboardingCoordinator::RunPostOnboarding() {
    // The child's actions hold this pointer. Without it the flow could be destroyed after RunImpl
    // returns, before the update coordinator reports back.
    auto flow = shared_from_this();
    auto update = StoreFactory()->CreateCoordinator<VumoStore::UpdateAvailableCoordinator>(Context());
    update->ImpressionAction = [flow] {
        flow->MarkScreenWasDisplayed();
        flow->TrackResult("Get Started Impression", "App Update");
        flow->OnUpdateAvailableImpression();
    };
    update->CloseAction = [flow] { flow->OnUpdateAvailableClose(); };
    update->ExitAction = [flow] { flow->OnUpdateAvailableExit(); };
    CoordinatorRunner()->RunNext(update);
}

void PostOnboardingCoordinator::OnUpdateAvailableClose() { OnComplete(); }

void PostOnboardingCoordinator::OnUpdateAvailableExit() {
    // If a screen was shown, leaving the update step still counts as completing. If the update
    // step shows nothing, its impression never runs, and with no earlier screen the flow exits
    // instead.
    if (ScreenWasDisplayed) OnComplete();
    else OnExit();
}

void PostOnboardingCoordinator::OnComplete() {
    if (CompleteAction) CompleteAction();
}

void PostOnboardingCoordinator::OnExit() {
    if (ExitAction) ExitAction();
}

void PostOnboardingCoordinator::TrackResult(const std::string& eventName, const std::string& action) {
    auto store = StoreModel();
    auto account = store ? store->Account() : nullptr;
    // With no store or no account the event is reported as "Logged Out".
    const bool signedIn = account && account->IsUserSignedIn();
    StoreAnalytics::TrackEvent(eventName,
                               {{"AccountStatus", signedIn ? "Logged in" : "Logged Out"}, {"Action", action}});
}

// [SECTION] Onboarding

void OnboardingCoordinator::Install(IStoreFactory& factory) {
    factory.Register<VumoStore::OnboardingCoordinator, OnboardingCoordinator>();
    factory.Register<VumoStore::PostOnboardingCoordinator, PostOnboardingCoordinator>();
}

engine::Routine OnboardingCoordinator::RunImpl() {
    // Must come before the flag is read below: on a first store run with nobody signed in, it sets
    // the flag to true and the get-started branch is taken in this same run.
    UpdateShouldDisplayGetStarted();
    auto account = StoreModel()->Account();
    const bool getStarted = account && account->ShouldDisplayGetStarted();
    if (getStarted && account->IsUserSignedIn()) OnExit();
    else if (getStarted) RunAccountGetStarted();
    else RunPostOnboarding();
    co_return;
}

void OnboardingCoordinator::UpdateShouldDisplayGetStarted() {
    auto store = StoreModel();
    // Only ever turns the flag on. On later runs it leaves the stored value alone, so a
    // get-started that was put off stays due.
    if (store && store->IsFirstStoreRun())
        if (auto account = store->Account()) account->SetShouldDisplayGetStarted(true);
}

void OnboardingCoordinator::RunAccountGetStarted() {
    MarkScreenWasDisplayed();
    auto flow = shared_from_this();
    auto getStarted = StoreFactory()->CreateCoordinator<AccountGetStartedCoordinator>("");
    getStarted->CompleteAction = [flow] { flow->OnAccountGetStartedComplete(); };
    // Put off: onboarding exits and, as after any exit, the next start asks again.
    getStarted->LaterAction = [flow] { flow->OnExit(); };
    CoordinatorRunner()->RunNext(getStarted);
}

void OnboardingCoordinator::RunPostOnboarding() {
    auto flow = shared_from_this();
    auto post = StoreFactory()->CreateCoordinator<VumoStore::PostOnboardingCoordinator>("");
    post->CompleteAction = [flow] { flow->OnComplete(); };
    post->ExitAction = [flow] { flow->OnExit(); };
    // The factory returns the base type, which may be another implementation. Only this module's
    // class takes over the displayed mark, which its exit handler uses to choose between complete
    // and exit.
    if (auto ours = std::dynamic_pointer_cast<PostOnboardingCoordinator>(post))
        ours->ScreenWasDisplayed = ScreenWasDisplayed;
    CoordinatorRunner()->RunNext(post);
}

// Finishing get-started doesn't end onboarding yet: OnComplete follows from the welcome screen's
// primary button.
void OnboardingCoordinator::OnAccountGetStartedComplete() { RunWelcomeToApp(); }

void OnboardingCoordinator::RunWelcomeToApp() {
    auto flow = shared_from_this(); // the welcome screen keeps its flow
    auto loader = StoreFactory()->CreateViewLoader<WelcomeToAppView>();
    loader->OnViewDidLoadAction = [flow](const engine::Ref<WelcomeToAppView>& view) {
        view->PrimaryAction = [flow] { flow->OnComplete(); };
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

void OnboardingCoordinator::OnComplete() {
    StoreContext::Log("[OnboardingCoordinator] Onboarding is complete.");
    // The flag is cleared and the inactivity action installed before CompleteAction runs, because
    // that action hands control to the caller, which may start something that relies on both.
    if (auto account = StoreModel()->Account()) account->SetShouldDisplayGetStarted(false);
    InstallSessionInactivityAction();
    if (CompleteAction) CompleteAction();
}

// Unlike OnComplete, this leaves the get-started flag untouched.
void OnboardingCoordinator::OnExit() {
    InstallSessionInactivityAction();
    if (ExitAction) ExitAction();
}

void OnboardingCoordinator::InstallSessionInactivityAction() {
    // Captures nothing of the flow, since it stays installed after onboarding ends. The facade is
    // looked up when inactivity strikes, and open store screens are asked to close before the
    // scene changes.
    StoreSessionService::Instance()->SessionInactivityNavigateToSceneAction = [] {
        if (auto facade = StoreServices::Get<IStoreFacade>()) {
            facade->CloseIfNotBusy(nullptr);
            facade->NavigateToSceneAfterSessionInactivity();
        }
    };
}

} // namespace VumoStore::Accounts
