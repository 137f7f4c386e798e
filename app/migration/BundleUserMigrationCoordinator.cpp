/*
 * Runs two screen sequences by callback: a Run method opens a view or hands a coordinator to the
 * runner, and the screen's answer comes back through an On method that picks the next step. The
 * main coordinator owns the order of the flow and hands the policies step to a second coordinator,
 * which answers through its CompleteAction or BackAction. That second one opens its view again
 * after a link and puts the not-accepted notice over it. The callbacks hold shared references to
 * their coordinator, so it stays alive for as long as a screen can still call it. The acceptance
 * flag in PlayerPrefs outlasts the run.
 */
#include "app/migration/BundleUserMigrationCoordinator.h"

#include "app/migration/BundleUserMigrationViews.h"

#include "screens/core/AccountFlows.h"
#include "screens/core/IAccountModel.h"
#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/StoreAnalytics.h"

#include "engine/io/PlayerPrefs.h"
#include "platform/UrlOpener.h"

namespace VumoBundleUserMigration {

using VumoStore::StoreAnalytics;

// A key that was never written reads as 0, so a new user counts as not having accepted; a stored
// value other than 1 also reads as false.
bool BundleUserMigrationCoordinator::HasAcceptedUpdatedPolicies() {
    return engine::PlayerPrefs::GetInt(HasAcceptedUpdatedPoliciesKey, 0) == 1;
}
void BundleUserMigrationCoordinator::SetHasAcceptedUpdatedPolicies(bool value) {
    engine::PlayerPrefs::SetInt(HasAcceptedUpdatedPoliciesKey, value ? 1 : 0);
    // Saved here and not left to a later save, since the flow goes on to another screen after
    // acceptance and the app may end there.
    engine::PlayerPrefs::Save();
}
bool BundleUserMigrationCoordinator::CanShowUpdatedPolicies() {
    return engine::PlayerPrefs::GetInt(CanShowUpdatedPoliciesKey, 0) == 1;
}
void BundleUserMigrationCoordinator::SetCanShowUpdatedPolicies(bool value) {
    engine::PlayerPrefs::SetInt(CanShowUpdatedPoliciesKey, value ? 1 : 0);
}

// The routine ends as soon as the first screen has been requested and waits for none of them. Its
// end therefore does not mean the flow is over; CompleteAction tells that.
engine::Routine BundleUserMigrationCoordinator::RunImpl() {
    RunGetStarted();
    co_return;
}

void BundleUserMigrationCoordinator::OnComplete() {
    if (CompleteAction) CompleteAction();
}

// Both the start of the flow and the place it falls back to: a cancelled gate and Back on the
// policies screen call it again, with a new loader each time.
void BundleUserMigrationCoordinator::RunGetStarted() {
    // Needs the coordinator to be owned by a shared pointer already; on a plain object
    // shared_from_this throws.
    auto self = shared_from_this();
    auto loader = StoreFactory()->CreateViewLoader<BundleUserMigrationGetStartedView>();
    // The view's action is set from the load callback because there is no view to set it on before
    // the loader has made one.
    loader->OnViewDidLoadAction = [self](const engine::Ref<BundleUserMigrationGetStartedView>& view) {
        view->GetStartedAction = [self] { self->OnGetStartedComplete(); };
    };
    loader->OnViewDidAppearAction = [self](const engine::Ref<BundleUserMigrationGetStartedView>&) {
        // The store model and its account may both be missing; either case is reported as "Logged
        // Out", the same as an account that is not signed in.
        auto model = self->StoreModel();
        auto account = model ? model->Account() : nullptr;
        StoreAnalytics::TrackEvent(
            "Get Started Impression",
            {{"Context", EventContextBundleUserMigration},
             {"AccountStatus", account && account->IsUserSignedIn() ? "Logged in" : "Logged Out"},
             {"Action", "Get Started"}});
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

void BundleUserMigrationCoordinator::OnGetStartedComplete() {
    StoreAnalytics::TrackEvent("Get Started Screen Result", {{"Context", EventContextBundleUserMigration}});
    auto self = shared_from_this();
    // No fail action is given, so a failed gate moves this flow nowhere; passing leads on to the
    // policies and cancelling leads back to get-started.
    RunParentalLock(
        EventContextBundleUserMigration, [self] { self->OnParentalLockComplete(); }, nullptr,
        [self] { self->RunGetStarted(); });
}

void BundleUserMigrationCoordinator::RunParentalLock(const std::string& context, engine::Action passAction,
                                                     engine::Action failAction, engine::Action cancelAction) {
    // The three outcomes are set before RunNext, so the gate has them in place whenever the runner
    // starts it.
    auto gate = StoreFactory()->CreateCoordinator<VumoStore::ParentalLockCoordinator>(context);
    gate->PassAction = std::move(passAction);
    gate->FailAction = std::move(failAction);
    gate->CancelAction = std::move(cancelAction);
    CoordinatorRunner()->RunNext(gate);
}

void BundleUserMigrationCoordinator::OnParentalLockComplete() { RunUpdatedPolicies(); }

void BundleUserMigrationCoordinator::RunUpdatedPolicies() {
    auto self = shared_from_this();
    auto flow = StoreFactory()->CreateCoordinator<BundleUserMigrationUpdatedPoliciesCoordinator>("");
    flow->CompleteAction = [self] {
        // Stored before the next screen is requested; the other order would leave a gap in which
        // the user has accepted but the flag still says no.
        SetHasAcceptedUpdatedPolicies(true);
        self->OnUpdatedPoliciesComplete();
    };
    flow->BackAction = [self] { self->OnUpdatedPoliciesBack(); };
    CoordinatorRunner()->RunNext(flow);
}

void BundleUserMigrationCoordinator::OnUpdatedPoliciesComplete() { RunLegacyAppInfo(); }

// Sends the same event as the end of the flow, with status "No", though the flow starts over. One
// run can thus send it several times: going back twice and then finishing gives "No", "No", "Yes".
void BundleUserMigrationCoordinator::OnUpdatedPoliciesBack() {
    StoreAnalytics::TrackEvent("Bundle User Migration Complete",
                               {{"Context", Context()}, {"Action", "Back"}, {"Status", "No"}});
    RunGetStarted();
}

void BundleUserMigrationCoordinator::RunLegacyAppInfo() {
    auto self = shared_from_this();
    auto loader = StoreFactory()->CreateViewLoader<BundleUserMigrationLegacyAppInfoView>();
    loader->OnViewDidLoadAction = [self](const engine::Ref<BundleUserMigrationLegacyAppInfoView>& view) {
        view->PrimaryAction = [self] { self->OnLegacyAppInfoComplete(); };
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

void BundleUserMigrationCoordinator::OnLegacyAppInfoComplete() {
    StoreAnalytics::TrackEvent("Bundle User Migration Complete",
                               {{"Context", Context()}, {"Action", "Continue"}, {"Status", "Yes"}});
    RunComplete();
}

void BundleUserMigrationCoordinator::RunComplete() { OnComplete(); }

// ---- the policies screen ----

engine::Routine BundleUserMigrationUpdatedPoliciesCoordinator::RunImpl() {
    RunWexoQoroMigrationUpdatedPoliciesView();
    co_return;
}

void BundleUserMigrationUpdatedPoliciesCoordinator::RunWexoQoroMigrationUpdatedPoliciesView() {
    auto self = shared_from_this();
    auto loader = StoreFactory()->CreateViewLoader<BundleUserMigrationUpdatedPoliciesView>();
    loader->OnViewDidLoadAction = [self](const engine::Ref<BundleUserMigrationUpdatedPoliciesView>& view) {
        // The action is taken as it stands when the view loads, so the owner has to set BackAction
        // before running this coordinator.
        view->BackAction = self->BackAction;
        view->NavigateToUrlAction = [self](const std::string& context,
                                           const engine::Ref<VumoStore::UrlDefinition>& url) {
            self->RunOutBoundUrl(context, url);
        };
        view->ContinueAction = [self](bool accepted) { self->RunWexoQoroMigrationUpdatedPoliciesSubmit(accepted); };
    };
    loader->OnViewDidAppearAction = [self](const engine::Ref<BundleUserMigrationUpdatedPoliciesView>&) {
        StoreAnalytics::TrackEvent("Bundle User Migration Updated Policies Impression", {{"Context", self->Context()}});
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

// The result is tracked for both answers. With both ticks set it sends "Yes" and completes;
// otherwise it sends "No" and the notice opens while the policies view stays open underneath.
void BundleUserMigrationUpdatedPoliciesCoordinator::RunWexoQoroMigrationUpdatedPoliciesSubmit(bool policiesAccepted) {
    StoreAnalytics::TrackEvent(
        "Bundle User Migration Updated Policies Result",
        {{"Context", Context()}, {"Action", "Continue"}, {"Status", policiesAccepted ? "Yes" : "No"}});
    if (policiesAccepted) DispatchCompleteAction();
    else OnPoliciesNotAccepted();
}

void BundleUserMigrationUpdatedPoliciesCoordinator::DispatchCompleteAction() {
    if (CompleteAction) CompleteAction();
}

void BundleUserMigrationUpdatedPoliciesCoordinator::OnPoliciesNotAccepted() {
    OpenErrorAsOverlay<BundleUserMigrationUpdatedPoliciesNotAcceptedView>();
}

// T is a notice view with a CloseAction and a BackAction. The body stands in this source file, so
// the template can be used for further views only from here.
template <class T>
void BundleUserMigrationUpdatedPoliciesCoordinator::OpenErrorAsOverlay() {
    auto runner = CoordinatorRunner();
    auto loader = StoreFactory()->CreateViewLoader<T>();
    loader->OnViewDidLoadAction = [runner](const engine::Ref<T>& view) {
        // Close and back do the same thing, and the closure holds just the runner, as closing the
        // notice needs nothing from the coordinator.
        engine::Action close = [runner] { runner->CloseIfNotBusy(); };
        view->CloseAction = close;
        view->BackAction = close;
    };
    runner->OpenView(loader, true, true);
}

// A followed link uses the event name of the Continue result, but carries the link's name as its
// action and no status: a tap on the privacy link sends Action "Privacy Policy".
void BundleUserMigrationUpdatedPoliciesCoordinator::RunOutBoundUrl(const std::string& actionContext,
                                                                   const engine::Ref<VumoStore::UrlDefinition>& url) {
    StoreAnalytics::TrackEvent("Bundle User Migration Updated Policies Result",
                               {{"Context", Context()}, {"Action", actionContext}});
    // The policies view is closed before the gate runs, and both passing and cancelling open a new
    // one. The link is captured by reference count, so it outlives the closed view.
    CoordinatorRunner()->CloseIfNotBusy();
    auto self = shared_from_this();
    RunParentalLock(
        Context(),
        [self, url] {
            self->OpenOutBoundUrl(url);
            self->RunAfterParentalLock();
        },
        nullptr, [self] { self->RunAfterParentalLock(); });
}

void BundleUserMigrationUpdatedPoliciesCoordinator::RunParentalLock(const std::string& context,
                                                                    engine::Action passAction,
                                                                    engine::Action failAction,
                                                                    engine::Action cancelAction) {
    auto gate = StoreFactory()->CreateCoordinator<VumoStore::ParentalLockCoordinator>(context);
    // The gate here guards a link that leaves the app: the grown-up is asked every time, even when
    // the gate was passed earlier in this run.
    gate->IsForced = true;
    gate->PassAction = std::move(passAction);
    gate->FailAction = std::move(failAction);
    gate->CancelAction = std::move(cancelAction);
    CoordinatorRunner()->RunNext(gate);
}

void BundleUserMigrationUpdatedPoliciesCoordinator::OpenOutBoundUrl(const engine::Ref<VumoStore::UrlDefinition>& url) {
    // A missing or empty address opens nothing, yet the caller still brings the policies screen
    // back.
    if (url && !url->Url().empty()) platform::UrlOpener::OpenURL(url->Url());
}

void BundleUserMigrationUpdatedPoliciesCoordinator::RunAfterParentalLock() {
    RunWexoQoroMigrationUpdatedPoliciesView();
}

} // namespace VumoBundleUserMigration
