/*
 * Runs the parents area as a flow: a parental lock first, then, once passed, the configuration
 * tree is prepared and the view opened through the coordinator runner. Actions placed on the
 * tree's root providers lead back to this coordinator, which either ends the flow through a
 * handler given at creation or forwards to the open view. Forwarding uses four hook members,
 * emptied before each opening and filled when the view asks for it. The setup class at the end
 * creates the coordinator and publishes that creation function to the store.
 */
#include "parents_area/core/ParentsAreaCoordinator.h"

#include "parents_area/content/ContentModels.h"
#include "parents_area/core/ConfigElement.h"
#include "parents_area/core/DataProviders.h"
#include "parents_area/view/ParentsAreaView.h"

#include "screens/core/AccountFlows.h"
#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFacade.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StoreServices.h"
#include "screens/core/VumoStoreBindings.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/PlayerPrefs.h"

namespace VumoParentsArea {

using VumoStore::VumoStoreBindings;

// The four ways out share one pattern: the running flag is cleared before the handler is called,
// so whatever the handler starts already sees the area as closed. The flag is cleared even when no
// handler was set.
void ParentsAreaCoordinator::OnClose() {
    VumoStoreBindings::IsParentsAreaRunning() = false;
    if (CloseAction) CloseAction();
}

void ParentsAreaCoordinator::OnSignOut() {
    VumoStoreBindings::IsParentsAreaRunning() = false;
    if (SignOutAction) SignOutAction();
}

void ParentsAreaCoordinator::OnNavigateToContent(const std::any& navigationArgs) {
    VumoStoreBindings::IsParentsAreaRunning() = false;
    if (NavigateToContentAction) NavigateToContentAction(navigationArgs);
}

// The text argument is there to fit the provider's action type; CloseAndContinueAction takes none,
// so it is not passed on.
void ParentsAreaCoordinator::OnCloseAndContinue(const std::string&) {
    VumoStoreBindings::IsParentsAreaRunning() = false;
    if (CloseAndContinueAction) CloseAndContinueAction();
}

engine::Routine ParentsAreaCoordinator::RunImpl() {
    // Set before the lock is shown, so the area counts as running while the lock is up. Cancelling
    // the lock goes through OnClose, which clears it again.
    VumoStoreBindings::IsParentsAreaRunning() = true;
    RunParentalLock();
    // Makes this a coroutine. The routine ends once the lock has been handed to the runner and
    // does not wait for the parent to pass it.
    co_return;
}

void ParentsAreaCoordinator::RunParentalLock() {
    auto runner = CoordinatorRunner();
    if (runner) runner->RunNext(CreateParentalLock());
}

std::shared_ptr<VumoStore::Coordinator> ParentsAreaCoordinator::CreateParentalLock() {
    auto factory = StoreFactory();
    if (!factory) return nullptr;
    auto gate = factory->CreateCoordinator<VumoStore::ParentalLockCoordinator>("");
    auto flow = shared_from_this(); // kept by the gate, the view and the tree until the next opening
    gate->PassAction = [flow] {
        if (auto self = flow) self->RunParentalLockPass();
    };
    gate->CancelAction = [flow] {
        if (auto self = flow) self->OnClose();
    };
    // A failure changes nothing in this flow: it neither closes the area nor moves on, so only the
    // pass and cancel actions lead out of the lock from here.
    gate->FailAction = [] {};
    return gate;
}

void ParentsAreaCoordinator::RunParentalLockPass() {
    if (auto facade = VumoStore::StoreServices::Get<VumoStore::IStoreFacade>()) {
        if (auto model = facade->StoreModel()) {
            model->SetDidDisplayParentsArea(true);
            // Entering the area once hides the button's caption for good: keep it through a kill.
            engine::PlayerPrefs::Save();
        }
    }
    // Outside the checks above on purpose of order: a missing facade or model skips the saved
    // record, not the opening itself.
    if (auto runner = CoordinatorRunner()) runner->RunNext(RunParentsAreaRoutine());
}

engine::Routine ParentsAreaCoordinator::RunParentsAreaRoutine() {
    auto self = shared_from_this(); // the view keeps no strong hold on its flow
    self->RunParentsArea();
    // The routine ends a frame after the opening, and self in its frame holds the coordinator
    // until then.
    co_await engine::NextFrame();
}

// Opens the area anew from inside it, with no second parental lock and without touching the
// running flag. The identifiers are stored first because the new view copies them when it loads;
// an empty string replaces the earlier ones as well.
void ParentsAreaCoordinator::RunParentsAreaAgain(const std::string& deepLinkIdentifiers) {
    DeepLinkIdentifiers = deepLinkIdentifiers;
    if (auto runner = CoordinatorRunner()) runner->RunNext(RunParentsAreaRoutine());
}

// The order matters. The old hooks go first, so actions on the tree cannot reach the previous
// view; the tree gets its services next; the view is opened last, when the nodes it is built from
// can already resolve them. Without a factory no loader exists and nothing opens, though the tree
// has been set up.
void ParentsAreaCoordinator::RunParentsArea() {
    UnhookStoreServicesCalls();
    SetupParentsAreaConfig();
    auto loader = CreateParentsArea();
    if (auto runner = CoordinatorRunner(); runner && loader) runner->OpenView(loader, true, false);
}

void ParentsAreaCoordinator::SetupParentsAreaConfig() {
    auto config = ParentsAreaConfig::Instance();
    if (!config) return;
    auto root = config->gameObject();
    // Has to come before the assignments below: the root's own providers are cleared along with
    // those beneath it, so clearing later would wipe what was just set. It also makes nodes below
    // ask their ancestors again instead of keeping the last opening's answers.
    ClearCachedProviders(root);

    auto flow = shared_from_this(); // kept by the gate, the view and the tree until the next opening
    // Only the root's copies are filled here and below; providers deeper in the tree find these
    // values by asking upwards.
    if (auto model = root->GetComponent<StoreModelDataProvider>()) model->m_StoreModel = StoreModel();
    if (auto services = root->GetComponent<StoreServicesDataProvider>()) {
        services->m_CoordinatorRunner = CoordinatorRunner();
        services->m_StoreFactory = StoreFactory();
        services->m_StoreCloseAction = engine::Action([flow] {
            if (auto self = flow) self->OnClose();
        });
        services->m_StoreSignOutAction = engine::Action([flow] {
            if (auto self = flow) self->OnSignOut();
        });
        services->m_StoreNavigateToContentAction = engine::ActionT<const std::any&>([flow](const std::any& args) {
            if (auto self = flow) self->OnNavigateToContent(args);
        });
        services->m_StoreCloseAndContinueAction =
            engine::ActionT<const std::string&>([flow](const std::string& context) {
                if (auto self = flow) self->OnCloseAndContinue(context);
            });
        services->m_StoreRunParentsAreaAction = engine::ActionT<const std::string&>([flow](const std::string& link) {
            if (auto self = flow) self->RunParentsAreaAgain(link);
        });
    }
    // These actions are set before the view exists, so they look up the coordinator's hook at the
    // moment of the call instead of copying it. Until the view is hooked up, switching a tab does
    // nothing and the marker position is (0, 0, 0); afterwards the same actions reach the view
    // with no change to the tree.
    if (auto view = root->GetComponent<ParentsAreaViewServicesDataProvider>()) {
        view->m_SwitchTabAction = engine::ActionT<const std::string&>([flow](const std::string& tab) {
            auto self = flow;
            if (self && self->SwitchTabAction) self->SwitchTabAction(tab);
        });
        view->m_EnableDropdownBlockerAction =
            engine::ActionT<const engine::Ref<IViewElement>&>([flow](const engine::Ref<IViewElement>& dropdown) {
                auto self = flow;
                if (self && self->EnableDropdownBlockerAction) self->EnableDropdownBlockerAction(dropdown);
            });
        view->m_DisableDropdownBlockerAction = engine::Action([flow] {
            auto self = flow;
            if (self && self->DisableDropdownBlockerAction) self->DisableDropdownBlockerAction();
        });
        view->m_BottomMarkerPositionFunc = std::function<engine::Vector3()>([flow] {
            auto self = flow;
            return self && self->BottomMarkerPositionFunc ? self->BottomMarkerPositionFunc() : engine::Vector3{0, 0, 0};
        });
    }
    // Comes last, so that anything the content provider reads from the root's services during its
    // Init belongs to this opening.
    Init();
}

// Builds the loader and ties the view's life to this flow: loading hands over identifiers and
// actions, appearing sends the analytics event, and disappearing releases the content provider
// through Deinit. Returns null without a factory.
std::shared_ptr<VumoStore::ViewLoader<ParentsAreaView>> ParentsAreaCoordinator::CreateParentsArea() {
    auto factory = StoreFactory();
    if (!factory) return nullptr;
    auto loader = factory->CreateViewLoader<ParentsAreaView>();
    auto flow = shared_from_this(); // kept by the gate, the view and the tree until the next opening
    loader->OnViewDidLoadAction = [flow](const engine::Ref<ParentsAreaView>& view) {
        auto self = flow;
        if (!self) return;
        view->DeepLinkIdentifiers = self->DeepLinkIdentifiers;
        view->CloseAction = [flow] {
            if (auto s = flow) s->OnClose();
        };
        // The view itself stores the action below, so capturing a strong reference to it would
        // form a cycle and keep the view alive for good.
        engine::WeakRef<ParentsAreaView> weakView(view);
        // Loading only supplies this action; the hooks stay empty until it is invoked.
        view->HookupStoreServicesCallsAction = [flow, weakView] {
            auto s = flow;
            auto v = weakView.Lock();
            if (s && v) s->HookupStoreServicesCalls(v);
        };
    };
    // Tracked on appearing rather than on loading, so a view that loads but is never shown sends
    // no impression.
    loader->OnViewDidAppearAction = [flow](const engine::Ref<ParentsAreaView>&) {
        auto self = flow;
        if (!self) return;
        VumoStore::StoreAnalytics::TrackEvent(VumoStore::StoreAnalytics::Event_ParentsAreaImpression,
                                              {{"Context", self->Context()}});
    };
    loader->OnViewWillDisappearAction = [flow](const engine::Ref<ParentsAreaView>&) {
        if (auto self = flow) self->Deinit();
    };
    return loader;
}

// Fills the second half of the path from a tree action to the view: the provider's action calls
// the hook, and the hook calls the view's own action. That action is looked up on each call, so
// the view may set or replace it after being hooked up. Hooking another view overwrites the
// earlier hooks.
void ParentsAreaCoordinator::HookupStoreServicesCalls(const engine::Ref<ParentsAreaView>& view) {
    // The hooks reach the view only while it exists.
    engine::WeakRef<ParentsAreaView> weakView(view);
    SwitchTabAction = [weakView](const std::string& tab) {
        if (auto v = weakView.Lock(); v && v->SwitchTabAction) v->SwitchTabAction(tab);
    };
    EnableDropdownBlockerAction = [weakView](const engine::Ref<IViewElement>& dropdown) {
        if (auto v = weakView.Lock(); v && v->EnableDropdownBlockerAction) v->EnableDropdownBlockerAction(dropdown);
    };
    DisableDropdownBlockerAction = [weakView] {
        if (auto v = weakView.Lock(); v && v->DisableDropdownBlockerAction) v->DisableDropdownBlockerAction();
    };
    BottomMarkerPositionFunc = [weakView] {
        auto v = weakView.Lock();
        // The same zero vector as when no hook is set, so callers cannot tell a view that is gone
        // from one not yet hooked up.
        return v ? v->BottomMarkerPosition() : engine::Vector3{0, 0, 0};
    };
}

// Empty hooks are a valid state: the tree's actions test them before calling, so they turn into
// no-ops rather than failing.
void ParentsAreaCoordinator::UnhookStoreServicesCalls() {
    SwitchTabAction = nullptr;
    EnableDropdownBlockerAction = nullptr;
    DisableDropdownBlockerAction = nullptr;
    BottomMarkerPositionFunc = nullptr;
}

// Looks on the root object only, and does nothing when there is no configuration or no content
// provider on it.
void ParentsAreaCoordinator::Init() {
    auto config = ParentsAreaConfig::Instance();
    if (!config) return;
    if (auto provider = config->gameObject()->GetComponent<IProjectContentModelDataProvider>()) provider->Init();
}

// Reached from the loader when the view is about to disappear, not from OnClose or the other
// exits, so content is released however the view goes away.
void ParentsAreaCoordinator::Deinit() {
    auto config = ParentsAreaConfig::Instance();
    if (!config) return;
    if (auto provider = config->gameObject()->GetComponent<IProjectContentModelDataProvider>()) provider->Deinit();
}

// [SECTION] Registration ---------------------------------------------------------------------------

std::shared_ptr<VumoStore::Coordinator> ParentsAreaStoreSetup::CreateParentsAreaCoordinator(
    VumoStore::IStoreFactory* storeFactory, const std::string& context, engine::Action closeAction,
    engine::Action closeAndContinueAction, engine::Action signOutAction,
    engine::ActionT<const std::any&> navigateToContentAction, const std::string& deepLinkIdentifiers) {
    if (!storeFactory) {
        engine::Debug::LogError("Could not create ParentsAreaCoordinator because storeFactory was null.");
        return nullptr;
    }
    auto flow = storeFactory->CreateCoordinator<ParentsAreaCoordinator>(context);
    // Set here, before the caller receives the coordinator, because the exits silently skip an
    // empty handler: a flow run without them would clear the running flag and notify no one.
    flow->CloseAction = std::move(closeAction);
    flow->CloseAndContinueAction = std::move(closeAndContinueAction);
    flow->SignOutAction = std::move(signOutAction);
    flow->NavigateToContentAction = std::move(navigateToContentAction);
    flow->DeepLinkIdentifiers = deepLinkIdentifiers;
    return flow;
}

void ParentsAreaStoreSetup::Init() {
    VumoStoreBindings::CreateParentsAreaCoordinatorFunc() =
        [](VumoStore::IStoreFactory& factory, const std::string& context, engine::Action close,
           engine::Action closeAndContinue, engine::Action signOut, engine::ActionT<const std::any&> navigate,
           const std::string& deepLink) {
            // The factory arrives by reference here, so the null check in the function called
            // serves its direct callers.
            return CreateParentsAreaCoordinator(&factory, context, std::move(close), std::move(closeAndContinue),
                                                std::move(signOut), std::move(navigate), deepLink);
        };
}

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterParentsAreaCoordinator() {
    // Init only stores the creation function and opens nothing. It runs after the scene has
    // loaded, so this code provides no parents area coordinator through the bindings before then.
    engine::RuntimeInitialize::Register(engine::RuntimeInitializeLoadType::AfterSceneLoad, &ParentsAreaStoreSetup::Init,
                                        "VumoParentsArea.ParentsAreaStoreSetup");
}

} // namespace VumoParentsArea
