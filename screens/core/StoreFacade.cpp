/*
 * Builds the screen layer's services and opens its flows one at a time over the running scene.
 * Boot creates the root controller, the coordinator runner, the factory and the app model and
 * registers them in that order. Each OpenAndGoTo method then has the factory make a coordinator,
 * fills in its callbacks and hands it to the runner, provided the runner is idle. Callbacks
 * wrapped by CloseThen close the runner before the caller's action follows. Runner events come
 * back here to reset the parental gate and to pause or resume the scene behind the views.
 */
#include "screens/core/StoreFacade.h"

#include "screens/core/AccountFlows.h"
#include "screens/core/AccountSettings.h"
#include "screens/core/CoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/RootViewController.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StoreContext.h"
#include "screens/core/StoreServices.h"
#include "screens/core/VumoStoreBindings.h"

#include "framework/presentation/Navigation/SceneController.h"
#include "framework/presentation/Navigation/SceneControllerInterfaces.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "platform/UrlOpener.h"

namespace VumoStore {

namespace {
// The current scene's controller when it can pause its scene.
VumoNavigation::IPausableSceneController* PausableScene() {
    // Asks only for a navigator that already exists, and null is an ordinary answer: there may be
    // no navigator, no current scene, or a scene that cannot pause. The pointer does not own the
    // controller, so callers use it at once and do not store it.
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    if (!navigator) return nullptr;
    auto controller = navigator->CurrentSceneController();
    return controller ? dynamic_cast<VumoNavigation::IPausableSceneController*>(controller.get()) : nullptr;
}
} // namespace

// The preference prefix is set first, so that anything touching preferences while the services are
// being built already finds it in place.
void StoreFacadeBase::Boot() {
    PlayerPrefsUtil::SetPlayerPrefsPrefix(PlayerPrefsPrefix());
    RegisterServices();
}

void StoreFacadeBase::RegisterServices() {
    // shared_from_this needs a facade already owned by a shared pointer, so this cannot run from a
    // constructor.
    StoreServices::Register<IStoreFacade>(engine::Ref<IStoreFacade>(shared_from_this()));

    auto root = RootViewController::CreateInstance();
    m_RootViewController = root;
    // A missing root controller is tolerated: its events are then not hooked up, the runner is
    // created with null, and the factory further down gets a null canvas.
    if (m_RootViewController) {
        m_RootViewController->OnApplicationPauseAction().Add(this, &StoreFacadeBase::OnAppPause);
        m_RootViewController->OnBackButtonPressedAction().Add(this, &StoreFacadeBase::OnBackButtonPressed);
    }

    auto runner = CoordinatorRunner::Create(m_RootViewController);
    m_CoordinatorRunner = runner;
    // The handlers are attached before the runner is registered as a service, so no flow started
    // through the service can run without them.
    runner->OnStartedRunning().Add(this, &StoreFacadeBase::OnCoordinatorRunnerStarted);
    runner->OnStoppedRunning().Add(this, &StoreFacadeBase::OnCoordinatorRunnerStopped);
    runner->OnViewWillAppearAction().Add(this, &StoreFacadeBase::OnViewWillAppear);
    runner->OnViewDidAppearAction().Add(this, &StoreFacadeBase::OnViewDidAppear);
    runner->OnViewWillDisappearAction().Add(this, &StoreFacadeBase::OnViewWillDisappear);
    runner->OnViewDidDisappearAction().Add(this, &StoreFacadeBase::OnViewDidDisappear);
    StoreServices::Register<ICoordinatorRunner>(engine::Ref<ICoordinatorRunner>(m_CoordinatorRunner));

    auto factory = engine::MakeRef<VumoStore::StoreFactory>(m_RootViewController ? m_RootViewController->CanvasRoot()
                                                                                 : engine::Ref<engine::Transform>());
    m_StoreFactory = factory;
    // The default registrations fill the factory before it is published, so whoever fetches it
    // from the services can already create those coordinators.
    for (const auto& registration : IStoreFactory::DefaultRegistrations()) registration(*factory);
    StoreServices::Register<IStoreFactory>(m_StoreFactory);

    m_AppModel = MakeAppModel();
    // A model that arrives initialized is not initialized a second time. Init comes before the
    // store is registered, so users of the service do not meet a model that has yet to be set up.
    if (m_AppModel && !m_AppModel->IsInitialized()) m_AppModel->Init();
    StoreServices::Register<IStoreModel>(m_AppModel ? m_AppModel->Store() : engine::Ref<IStoreModel>());
    // Runs last, when the runner, the factory and m_AppModel are all in place for an override to
    // use.
    RegisterAppModel();
}

engine::Ref<IStoreModel> StoreFacadeBase::StoreModel() const { return m_AppModel ? m_AppModel->Store() : nullptr; }

// Also false before the services have been registered, since there is no runner yet.
bool StoreFacadeBase::IsReady() const { return m_CoordinatorRunner && !m_CoordinatorRunner->IsBusyOrOpen(); }

std::shared_ptr<ICoordinatorRunner> StoreFacadeBase::Runner() const { return m_CoordinatorRunner; }

// Returns a plain pointer after the local reference is gone, so it is valid only while something
// else, such as the app model, holds the store. Fetch it anew for each use.
IStoreDataUpdater* StoreFacadeBase::StoreDataUpdater() const {
    auto store = StoreModel();
    return store ? store.get() : nullptr;
}

// Returns an action that asks the runner to close and passes the caller's action along to it. The
// result is never empty, even when the given action is. It captures this without owning it, so the
// facade has to outlive every flow holding such an action; the runner is read when the action
// runs.
engine::Action StoreFacadeBase::CloseThen(engine::Action then) {
    return [this, then] { m_CoordinatorRunner->CloseIfNotBusy(then, false); };
}

// While the runner is busy or open the request is dropped: no coordinator is made and none of the
// caller's callbacks is run. The setup function is called before this returns, which is why the
// callers' setup lambdas may capture their arguments by reference. It must finish before RunNext,
// so that the flow starts with its callbacks in place.
template <class Flow, class Setup>
void StoreFacadeBase::Open(const std::string& context, Setup setup) {
    if (!m_CoordinatorRunner || m_CoordinatorRunner->IsBusyOrOpen()) return;
    auto flow = m_StoreFactory->CreateCoordinator<Flow>(context);
    setup(*flow);
    m_CoordinatorRunner->RunNext(flow);
}

void StoreFacadeBase::OpenAndGoToOnBoarding(const std::string& context, engine::Action exitAction,
                                            engine::Action completeAction) {
    // The coordinator is created with an empty context and receives the caller's through
    // SetContext instead.
    Open<OnboardingCoordinator>("", [&](OnboardingCoordinator& flow) {
        flow.SetContext(context);
        flow.ExitAction = CloseThen(exitAction);
        flow.CompleteAction = CloseThen(completeAction);
    });
}

void StoreFacadeBase::OpenAndGoToPostOnboarding(const std::string& context, engine::Action exitAction,
                                                engine::Action completeAction) {
    Open<PostOnboardingCoordinator>("", [&](PostOnboardingCoordinator& flow) {
        flow.SetContext(context);
        flow.ExitAction = CloseThen(exitAction);
        flow.CompleteAction = CloseThen(completeAction);
    });
}

void StoreFacadeBase::OpenAndGotoParentalLock(const std::string& context, engine::Action passAction,
                                              engine::Action failAction, engine::Action cancelAction) {
    Open<ParentalLockCoordinator>(context, [&](ParentalLockCoordinator& flow) {
        // A flow has a single outcome action run per button or result, and each one wrapped here
        // closes the runner first; passing an empty action still closes.
        flow.PassAction = CloseThen(passAction);
        // Without a fail action a failure closes nothing.
        if (failAction) flow.FailAction = CloseThen(failAction);
        flow.CancelAction = CloseThen(cancelAction);
    });
}

void StoreFacadeBase::OpenAndGoToSocialShare(const std::string& context, engine::Action closeAction,
                                             engine::Action successAction) {
    Open<SocialShareCoordinator>(context, [&](SocialShareCoordinator& flow) {
        flow.CloseAction = CloseThen(closeAction);
        flow.SuccessAction = CloseThen(successAction);
    });
}

void StoreFacadeBase::OpenAndGoToUpdateAvailable(const std::string& context, engine::Action impressionAction,
                                                 engine::Action exitAction, engine::Action closeAction,
                                                 bool showActivityIndicator) {
    Open<UpdateAvailableCoordinator>(context, [&](UpdateAvailableCoordinator& flow) {
        // Handed over unwrapped, because showing the screen must not close it; the exit and close
        // actions do end the flow.
        flow.ImpressionAction = impressionAction;
        flow.ExitAction = CloseThen(exitAction);
        flow.CloseAction = CloseThen(closeAction);
        flow.ShowActivityIndicator = showActivityIndicator;
    });
}

void StoreFacadeBase::OpenAndGoToAccountCreation(const std::string& context, engine::Action backAction,
                                                 engine::Action completeAction, engine::Action skipAction,
                                                 engine::Action signInAction) {
    Open<AccountCreationCoordinator>(context, [&](AccountCreationCoordinator& flow) {
        flow.BackAction = CloseThen(backAction);
        flow.CompleteAction = CloseThen(completeAction);
        // Sign-in and skip are given as they are, so closing the runner in those cases is left to
        // the caller's action, unlike back and complete.
        flow.SignInAction = signInAction;
        flow.SkipAction = skipAction;
    });
}

void StoreFacadeBase::OpenAndGoToAccountSignIn(const std::string& context, engine::Action backAction,
                                               engine::Action completeAction, engine::Action createAccountAction) {
    Open<AccountSignInCoordinator>(context, [&](AccountSignInCoordinator& flow) {
        flow.BackAction = CloseThen(backAction);
        flow.CompleteAction = CloseThen(completeAction);
        // Not wrapped either: choosing to create an account does not close the runner from here.
        flow.CreateAccountAction = createAccountAction;
    });
}

void StoreFacadeBase::OpenAndGoToContactUs(const std::string& context, engine::Action closeAction) {
    Open<AccountContactUsCoordinator>(
        context, [&](AccountContactUsCoordinator& flow) { flow.CloseAction = CloseThen(closeAction); });
}

void StoreFacadeBase::OpenAndGoToURL(const std::string& context, const std::string& eventName, const std::string& url,
                                     engine::Action closeAction) {
    // Leaving the app for a web page passes the grown-up gate first, every time (a gate passed
    // earlier in the run does not open the way out).
    Open<ParentalLockCoordinator>(context, [&](ParentalLockCoordinator& flow) {
        flow.IsForced = true;
        // The pass and cancel actions run after this method has returned, so they hold their own
        // copies of the runner, the context text, the event name and the address rather than
        // references to the arguments or the flow.
        auto runner = m_CoordinatorRunner;
        std::string flowContext = flow.Context();
        flow.PassAction = [runner, flowContext, eventName, url] {
            StoreAnalytics::TrackEvent(eventName, {{"Context", flowContext}});
            platform::UrlOpener::OpenURL(url);
            runner->CloseIfNotBusy();
        };
        // With no close action the runner is closed through its call without arguments; with one,
        // through CloseThen. Either way cancelling asks for a close and never opens the address.
        flow.CancelAction =
            closeAction ? CloseThen(closeAction) : engine::Action([runner] { runner->CloseIfNotBusy(); });
        // No action on failure, so a wrong answer does not close the runner from here.
        flow.FailAction = nullptr;
    });
}

// The coordinator comes from a function bound from outside, not from the factory's own types. If
// no function is bound, the runner is missing or occupied, or the function returns null, nothing
// opens and the close action is called directly. This differs from Open, which drops a refused
// request without calling anything back.
void StoreFacadeBase::OpenAndGoToParentsArea(const std::string& context, engine::Action closeAction,
                                             engine::Action closeAndContinueAction, engine::Action signOutAction,
                                             engine::ActionT<const std::any&> navigateToContentAction,
                                             const std::string& deepLinkIdentifiers) {
    auto& create = VumoStoreBindings::CreateParentsAreaCoordinatorFunc();
    if (!create) {
        StoreContext::LogError("[StoreFacade] CreateParentsAreaCoordinatorFunc is null. You need VumoParentsArea "
                               "circle to use ParentsArea.");
    } else if (m_CoordinatorRunner && !m_CoordinatorRunner->IsBusyOrOpen()) {
        auto runner = m_CoordinatorRunner;
        engine::ActionT<const std::any&> navigate = [runner, navigateToContentAction](const std::any& arguments) {
            // The arguments are copied into the inner action because it may run only when the
            // close is done, when the reference passed in may no longer be valid.
            runner->CloseIfNotBusy(
                [navigateToContentAction, arguments] {
                    if (navigateToContentAction) navigateToContentAction(arguments);
                },
                false);
        };
        auto flow = create(*m_StoreFactory, context, CloseThen(closeAction), CloseThen(closeAndContinueAction),
                           CloseThen(signOutAction), navigate, deepLinkIdentifiers);
        if (flow) {
            m_CoordinatorRunner->RunNext(flow);
            // Returns before the direct call at the end; from here on the wrapped close action
            // belongs to the flow, and falling through would call it while the screen is opening.
            return;
        }
        StoreContext::LogError("[StoreFacade] CreateParentsAreaCoordinatorFunc returned null.");
    }
    if (closeAction) closeAction();
}

void StoreFacadeBase::CloseIfNotBusy(engine::Action closeAction) {
    if (!m_CoordinatorRunner) return;
    // The runner has two forms of close; the one taking an action is used only when there is an
    // action to pass.
    if (closeAction) m_CoordinatorRunner->CloseIfNotBusy(closeAction, false);
    else m_CoordinatorRunner->CloseIfNotBusy();
}

void StoreFacadeBase::NavigateToAppOnboarding() {
    StoreContext::LogError("[StoreFacade] NavigateToAppOnboarding->Not implemented.");
}

void StoreFacadeBase::NavigateToAppTitle() {
    StoreContext::LogError("[StoreFacade] NavigateToAppTitle->Not implemented.");
}

void StoreFacadeBase::NavigateToSceneAfterSessionInactivity() {
    StoreContext::LogError("[StoreFacade] NavigateToSceneAfterSessionInactivity->Not implemented.");
}

void StoreFacadeBase::FetchData() { FetchData(nullptr); }

// Without a store there is nothing to fetch, and the callback is then not called at all, so
// callers must not wait on it unconditionally.
void StoreFacadeBase::FetchData(engine::ActionT<bool> onFetchComplete) {
    IStoreDataUpdater* updater = StoreDataUpdater();
    if (!updater) return;
    // Expired data is cleared only while no flow is open or busy, so an open screen does not lose
    // the data it shows. The fetch itself goes ahead in either case.
    if (m_CoordinatorRunner && !m_CoordinatorRunner->IsBusyOrOpen() && updater->HasExpiredData())
        updater->ClearExpiredData();
    updater->FetchData(std::move(onFetchComplete));
}

void StoreFacadeBase::OnAppPause(bool paused) {
    // Only the return to the foreground matters; it refreshes the account, which may have changed
    // while the app was away.
    if (paused) return;
    if (auto store = StoreModel()) store->Account()->FetchData(nullptr);
}

void StoreFacadeBase::OnBackButtonPressed() {
    if (m_CoordinatorRunner) m_CoordinatorRunner->OnEscapeButtonPressed();
}

// Cleared at both the start and the stop of a run, so a pass of the gate counts within one run
// only and does not carry over to the next.
void StoreFacadeBase::OnCoordinatorRunnerStarted() { ParentalLockCoordinator::HasPassedParentalLock() = false; }

void StoreFacadeBase::OnCoordinatorRunnerStopped() { ParentalLockCoordinator::HasPassedParentalLock() = false; }

void StoreFacadeBase::OnViewWillAppear(const engine::Ref<View>& view) {
    if (!view || !view->PauseBackgroundContent()) return;
    if (auto scene = PausableScene()) scene->SetIsPaused(true);
}

// The scene resumes only once the runner is no longer open. When one view gives way to another in
// the same flow, the first one's disappearance finds the runner still open and leaves the scene
// paused.
void StoreFacadeBase::OnViewDidDisappear(const engine::Ref<View>& view) {
    if (!view || !view->PauseBackgroundContent() || m_CoordinatorRunner->IsOpen()) return;
    if (auto scene = PausableScene()) scene->SetIsPaused(false);
}

} // namespace VumoStore
