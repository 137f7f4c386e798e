/*
 * Shows the first account screen, records what the grown-up chooses and leads on to sign-in or to
 * the end of the flow. RunImpl picks the plain or the known-user screen, and OpenScreen hands the
 * view its actions; Repaint turns those actions into visible buttons and click listeners. A press
 * of the main or second button is tracked first and then goes to an On... hook, which puts the
 * parental lock in front of the next step. The lambdas given to screens, lock and sign-in hold the
 * flow by shared pointer, so it has to be owned by a shared_ptr when it runs.
 */
#include "accounts/flows/AccountGetStartedCoordinator.h"

#include "accounts/flows/AccountSignInCoordinator.h"
#include "accounts/model/AccountModel.h"
#include "accounts/web/AccountServiceStatus.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StoreContext.h"
#include "screens/text/LocalizedTextComponent.h"

#include "framework/presentation/UI/MeshGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAccountGetStartedCoordinator() {
    ReferenceableViewAttribute::Mark<AccountGetStartedView>();
    ReferenceableViewAttribute::Mark<AccountGetStartedKnownUserView>();
}

namespace {

// The preview tools' do-nothing actions, one pair for every view.
const engine::Action& DummyAction() {
    static const engine::Action action = [] {};
    return action;
}
} // namespace

// [SECTION] The screen

void AccountGetStartedView::InitializeDummyValues() {
    AnimatedView::InitializeDummyValues();
    // With all three actions set, Repaint shows the sign-in and later buttons, which it hides when
    // their actions are empty.
    GetStartedAction = DummyAction();
    SignInAction = DummyAction();
    LaterAction = DummyAction();
}

void AccountGetStartedView::RemoveListeners() {
    for (auto* button : {&m_GetStartedButton, &m_AlreadyHaveAnAccountButton, &m_LaterButton})
        if (*button) (*button)->onClick().RemoveAllListeners();
}

void AccountGetStartedView::Repaint() {
    AnimatedView::Repaint();
    // Listeners are cleared before new ones are added, so repeated repaints leave one listener per
    // button and not one per repaint.
    RemoveListeners();
    if (m_GetStartedButton && GetStartedAction)
        m_GetStartedButton->onClick().AddListener([this] { InvokeIfNotBusy(GetStartedAction); });
    if (m_AlreadyHaveAnAccountButton) {
        // Visibility follows the action: an empty SignInAction, as RunGetStarted passes when
        // accounts are unavailable, hides the button, and a repaint with an action set shows it
        // again.
        m_AlreadyHaveAnAccountButton->gameObject()->SetActive(static_cast<bool>(SignInAction));
        if (SignInAction)
            m_AlreadyHaveAnAccountButton->onClick().AddListener([this] { InvokeIfNotBusy(SignInAction); });
    }
    if (m_LaterButton) {
        m_LaterButton->gameObject()->SetActive(static_cast<bool>(LaterAction));
        if (LaterAction) m_LaterButton->onClick().AddListener([this] { InvokeIfNotBusy(LaterAction); });
    }
    if (auto body = m_BodyNode ? m_BodyNode->GetComponent<LocalizedTextComponent>() : nullptr;
        body && AccountsUnavailable) {
        body->SetDefinition(UnavailableBodyKey, "Family accounts are not available here, so there is nothing "
                                                "to sign in to. Everything else is ready to play.");
        body->Repaint();
    }
    // A load left from an earlier repaint is stopped first, so that it cannot finish late and put
    // its mesh over the newer one.
    if (m_LocalizationMeshRoutine) StopCoroutine(m_LocalizationMeshRoutine);
    m_LocalizationMeshRoutine = {};
    // The load is started only while the object is active in the hierarchy; for an inactive one
    // the title waits for a later repaint.
    if (m_LocalizedTitleMeshReference && m_LocalizedTitleMeshGraphic && gameObject()->activeInHierarchy())
        m_LocalizationMeshRoutine = StartCoroutine(LoadTitle());
}

engine::Routine AccountGetStartedView::LoadTitle() {
    auto request = m_LocalizedTitleMeshReference->LoadAsync();
    if (!request) co_return;
    co_await request;
    // No mesh leaves the title as it was.
    if (auto mesh = request->asset(); mesh && m_LocalizedTitleMeshGraphic) m_LocalizedTitleMeshGraphic->SetMesh(mesh);
}

void AccountGetStartedView::OnDestroy() {
    AnimatedView::OnDestroy();
    // The listeners and the title load work on this view, so both are ended here. Clearing the
    // actions drops their hold on the flow, which the lambdas made by the coordinator share.
    RemoveListeners();
    if (m_LocalizationMeshRoutine) StopCoroutine(m_LocalizationMeshRoutine);
    m_LocalizationMeshRoutine = {};
    GetStartedAction = nullptr;
    SignInAction = nullptr;
    LaterAction = nullptr;
}

void AccountGetStartedView::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    AnimatedView::ApplyTemplateFields(fields, references);
    m_GetStartedButton = references.Component<engine::Button>(fields, "m_GetStartedButton");
    m_AlreadyHaveAnAccountButton = references.Component<engine::Button>(fields, "m_AlreadyHaveAnAccountButton");
    m_LaterButton = references.Component<engine::Button>(fields, "m_LaterButton");
    // Its text component is made after this one: found when painting.
    if (auto it = fields.find("m_BodyText"); it != fields.end() && it->is_string()) m_BodyNode = references.Node(*it);
    m_LocalizedTitleMeshGraphic = references.Component<VumoUI::MeshGraphic>(fields, "m_LocalizedTitleMeshGraphic");
}

void AccountGetStartedView::OnAfterInstantiate(const engine::CloneMap& map) {
    AnimatedView::OnAfterInstantiate(map);
    map.Remap(m_GetStartedButton);
    map.Remap(m_AlreadyHaveAnAccountButton);
    map.Remap(m_LaterButton);
    map.Remap(m_BodyNode);
    map.Remap(m_LocalizedTitleMeshGraphic);
}

// [SECTION] The flow

bool AccountGetStartedCoordinator::HasSharedToken() {
    auto store = StoreModel();
    auto account = store ? store->Account().As<AccountModel>() : nullptr;
    return account && account->HasSharedToken("");
}

void AccountGetStartedCoordinator::TrackResult(const std::string& eventName, const std::string& action) {
    auto store = StoreModel();
    auto account = store ? store->Account() : nullptr;
    // A missing store or account is reported as "Logged Out".
    const bool signedIn = account && account->IsUserSignedIn();
    StoreAnalytics::TrackEvent(eventName,
                               {{"AccountStatus", signedIn ? "Logged in" : "Logged Out"}, {"Action", action}});
}

bool AccountGetStartedCoordinator::AccountsAvailable() {
    auto store = StoreModel();
    // Without a store or an account model the answer is false, so the plain screen appears without
    // sign-in.
    auto account = store ? store->Account().As<AccountModel>() : nullptr;
    return account && AccountServiceStatus::IsAvailable(account->WebServerConfig().get());
}

engine::Routine AccountGetStartedCoordinator::RunImpl() {
    StoreContext::Log("[AccountGetStartedCoordinator] Get started is showing.");
    // The known-user screen's main button signs in: without a service the plain one shows.
    if (HasSharedToken() && AccountsAvailable()) {
        TrackResult("Get Started Impression", GetStartedKnownUserContext);
        RunGetStartedKnownUser();
    } else {
        TrackResult("Get Started Impression", GetStartedContext);
        RunGetStarted();
    }
    co_return;
}

template <class View>
void AccountGetStartedCoordinator::OpenScreen(engine::Action mainAction, engine::Action secondAction,
                                              bool accountsUnavailable) {
    auto loader = StoreFactory()->CreateViewLoader<View>();
    engine::Action later;
    // LaterAction is tested twice: now, to decide whether the view gets the action and with it the
    // button, and again on the press, because the member may have been cleared in between.
    if (LaterAction) {
        auto flow = shared_from_this();
        later = [flow] {
            flow->TrackResult("Get Started Screen Result", LaterContext);
            if (flow->LaterAction) flow->LaterAction();
        };
    }
    loader->OnViewDidLoadAction = [mainAction, secondAction, later,
                                   accountsUnavailable](const engine::Ref<View>& view) {
        view->GetStartedAction = mainAction;
        view->SignInAction = secondAction;
        view->LaterAction = later;
        view->AccountsUnavailable = accountsUnavailable;
    };
    CoordinatorRunner()->RunNext(CoordinatorRunner()->OpenViewAsCoroutine(loader, true, false));
}

void AccountGetStartedCoordinator::RunGetStarted() {
    auto flow = shared_from_this(); // the screen keeps its flow
    const bool available = AccountsAvailable();
    engine::Action signIn;
    // An empty signIn is what makes the view hide its sign-in button; the same flag, negated, is
    // passed on below to change the body text.
    if (available)
        signIn = [flow] {
            flow->TrackResult("Get Started Screen Result", SignInContext);
            flow->OnSignIn();
        };
    OpenScreen<AccountGetStartedView>(
        [flow] {
            flow->TrackResult("Get Started Screen Result", GetStartedContext);
            flow->OnGetStarted();
        },
        signIn, !available);
}

void AccountGetStartedCoordinator::RunGetStartedKnownUser() {
    // Swapped against their names: the main button signs in, the second one skips.
    auto flow = shared_from_this();
    // The last argument keeps its default of false, as RunImpl opens this screen only when
    // accounts are available.
    OpenScreen<AccountGetStartedKnownUserView>(
        [flow] {
            flow->TrackResult("Get Started Screen Result", KnownUserSignInContext);
            flow->OnKnownUserSignIn();
        },
        [flow] {
            flow->TrackResult("Get Started Screen Result", KnownUserSkipContext);
            flow->OnKnownUserSkip();
        });
}

void AccountGetStartedCoordinator::RunParentalLock(const std::string& context, engine::Action passAction,
                                                   engine::Action cancelAction) {
    auto gate = StoreFactory()->CreateCoordinator<VumoStore::ParentalLockCoordinator>(context);
    gate->PassAction = std::move(passAction);
    gate->CancelAction = std::move(cancelAction);
    CoordinatorRunner()->RunNext(gate);
}

void AccountGetStartedCoordinator::OnSignIn() {
    auto flow = shared_from_this();
    RunParentalLock(
        SignInContext, [flow] { flow->RunSignIn(); }, [flow] { flow->RunGetStarted(); });
}

void AccountGetStartedCoordinator::OnGetStarted() {
    auto flow = shared_from_this();
    // A passed lock goes straight to OnComplete, so CompleteAction runs here just as it does after
    // a sign-in, and it is not told which of the two happened.
    RunParentalLock(
        GetStartedContext, [flow] { flow->OnComplete(); }, [flow] { flow->RunGetStarted(); });
}

void AccountGetStartedCoordinator::OnKnownUserSignIn() {
    auto flow = shared_from_this();
    // The lock receives "Sign In" from both screens, while the tracked result tells them apart:
    // here it was "Sign In - Known User".
    RunParentalLock(
        SignInContext, [flow] { flow->RunSignInKnownUser(); }, [flow] { flow->RunGetStartedKnownUser(); });
}

void AccountGetStartedCoordinator::OnKnownUserSkip() {
    auto flow = shared_from_this();
    RunParentalLock(
        KnownUserSkipContext, [flow] { flow->OnComplete(); }, [flow] { flow->RunGetStartedKnownUser(); });
}

// Both sign-in paths share the context and the way to completion; they differ only in backAction,
// which has to reopen the screen the grown-up came from.
void AccountGetStartedCoordinator::RunSignInWithBack(engine::Action backAction) {
    auto flow = shared_from_this();
    auto signIn = StoreFactory()->CreateCoordinator<VumoStore::AccountSignInCoordinator>(GetStartedContext);
    signIn->BackAction = std::move(backAction);
    signIn->CompleteAction = [flow] { flow->OnSignInComplete(); };
    CoordinatorRunner()->RunNext(signIn);
}

void AccountGetStartedCoordinator::RunSignIn() {
    auto flow = shared_from_this();
    RunSignInWithBack([flow] { flow->OnSignInBack(); });
}

void AccountGetStartedCoordinator::RunSignInKnownUser() {
    auto flow = shared_from_this();
    RunSignInWithBack([flow] { flow->OnKnownUserSignInBack(); });
}

// Going back opens the screen directly, without a second pass through RunImpl, so the shared token
// is not looked at again.
void AccountGetStartedCoordinator::OnSignInBack() { RunGetStarted(); }
void AccountGetStartedCoordinator::OnKnownUserSignInBack() { RunGetStartedKnownUser(); }
void AccountGetStartedCoordinator::OnSignInComplete() { OnComplete(); }

void AccountGetStartedCoordinator::OnComplete() {
    if (CompleteAction) CompleteAction();
}

} // namespace VumoStore::Accounts
