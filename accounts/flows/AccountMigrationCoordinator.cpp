/*
 * Decides whether a grown-up is made to create an account or merely invited to, then shows the
 * matching pitch and leads from it through the parental lock to AccountUpdateCoordinator.
 * Migration asks the store's config for the current setting, stores a finished answer on the
 * account and branches on what the account holds. Cancelling the lock or going back reopens the
 * pitch directly, so the config is asked once per RunMigration. The lambdas handed on hold the
 * flow by shared pointer, which keeps it alive between screens.
 */
#include "accounts/flows/AccountMigrationCoordinator.h"

#include "accounts/flows/AccountFlowSupport.h"
#include "accounts/flows/AccountUpdateCoordinator.h"
#include "accounts/flows/AccountViews.h"
#include "accounts/model/AccountModel.h"
#include "accounts/web/DefineFlowOperation.h"

#include "screens/core/AccountFlows.h"
#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/views/ActivityIndicator.h"

namespace VumoStore::Accounts {

engine::Routine AccountMigrationCoordinator::RunImpl() {
    RunMigration();
    co_return;
}

void AccountMigrationCoordinator::RunMigration() { CoordinatorRunner()->RunNext(Migration(shared_from_this())); }

// The body does not read self: as a parameter it sits in the coroutine frame and keeps the flow
// alive across the waits.
engine::Routine AccountMigrationCoordinator::Migration(std::shared_ptr<AccountMigrationCoordinator> self) {
    auto runner = CoordinatorRunner();
    if (ShowActivityIndicator)
        if (auto indicator = StoreFactory()->CreateViewLoader<ActivityIndicatorConnectingView>())
            co_await runner->OpenViewAsCoroutine(indicator, true, false);
    auto store = StoreModel();
    auto account = FlowAccountModel(store);
    if (auto config = store ? store->Config() : nullptr) {
        auto operation = config->DefineFlow();
        // A failed or missing request shows no error here; the flow goes on with the value the
        // account already has. If that value is true and the request fails, the forced pitch still
        // opens.
        if (operation) co_await *operation;
        // Only a finished answer changes the variant; otherwise the last one holds.
        if (operation && operation->State() == OperationState::Complete && account) {
            account->SetIsAccountCreationForced(DefineFlowOperation::ForcesAccountCreation(config->SettingsFlow()));
        }
    }
    // Without an account model the optional pitch is shown, since there is no stored value that
    // could force the creation.
    if (account && account->IsAccountCreationForced()) {
        TrackResult("Force Account Creation");
        RunForceAccountCreation();
    } else {
        TrackResult("Pitch Account Creation");
        RunPitchAccountCreation();
    }
}

void AccountMigrationCoordinator::TrackResult(const std::string& action) {
    auto account = FlowAccountModel(StoreModel());
    const bool signedIn = account && account->IsUserSignedIn();
    // The event name is the one the get-started flow also uses; the Action value, such as "Pitch
    // Account Creation" against "Get Started", separates the two.
    StoreAnalytics::TrackEvent("Get Started Impression",
                               {{"AccountStatus", signedIn ? "Logged in" : "Logged Out"}, {"Action", action}});
}

void AccountMigrationCoordinator::RunForceAccountCreation() {
    auto self = shared_from_this(); // the pitch keeps its flow
    auto loader = StoreFactory()->CreateViewLoader<AccountCreatePitchForcedView>();
    loader->OnViewDidLoadAction = [self](const engine::Ref<AccountCreatePitchForcedView>& view) {
        // No close or back: continuing is the only way on.
        view->PrimaryAction = [self] {
            StoreAnalytics::TrackEvent("New Account Pitch Result",
                                       {{"Context", "Forced Migration"}, {"Status", "Yes"}});
            self->RunParentalLock(
                "Force Account Creation",
                [self] {
                    // SkipAction and CompleteAction are wrapped so that they are read only when
                    // they are needed. The update flow therefore gets a skip action here even if
                    // SkipAction is empty.
                    self->RunAccountCreation(
                        "Force Account Creation", [self] { self->RunForceAccountCreation(); },
                        [self] {
                            if (self->SkipAction) self->SkipAction();
                        },
                        [self] {
                            if (self->CompleteAction) self->CompleteAction();
                        });
                },
                [self] { self->RunForceAccountCreation(); });
        };
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

void AccountMigrationCoordinator::RunPitchAccountCreation() {
    auto self = shared_from_this();
    auto loader = StoreFactory()->CreateViewLoader<AccountCreatePitchView>();
    loader->OnViewDidLoadAction = [self](const engine::Ref<AccountCreatePitchView>& view) {
        // Closing tracks a "No" and needs no parental lock, unlike continuing.
        view->CloseAction = [self] {
            StoreAnalytics::TrackEvent("New Account Pitch Result", {{"Context", "Not Forced"}, {"Status", "No"}});
            if (self->CloseAction) self->CloseAction();
        };
        view->PrimaryAction = [self] {
            StoreAnalytics::TrackEvent("New Account Pitch Result", {{"Context", "Not Forced"}, {"Status", "Yes"}});
            self->RunParentalLock(
                "Pitch Account Creation",
                [self] {
                    // The nullptr leaves the SkipAction of the update flow empty: this pitch
                    // forwards no skip, in contrast to the forced one.
                    self->RunAccountCreation(
                        "Pitch Account Creation", [self] { self->RunPitchAccountCreation(); }, nullptr,
                        [self] {
                            if (self->CompleteAction) self->CompleteAction();
                        });
                },
                [self] { self->RunPitchAccountCreation(); });
        };
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

void AccountMigrationCoordinator::RunParentalLock(const std::string& context, engine::Action passAction,
                                                  engine::Action cancelAction) {
    auto gate = StoreFactory()->CreateCoordinator<VumoStore::ParentalLockCoordinator>(context);
    gate->PassAction = std::move(passAction);
    gate->CancelAction = std::move(cancelAction);
    CoordinatorRunner()->RunNext(gate);
}

void AccountMigrationCoordinator::RunAccountCreation(const std::string& context, engine::Action backAction,
                                                     engine::Action skipAction, engine::Action completeAction) {
    auto self = shared_from_this();
    auto update = StoreFactory()->CreateCoordinator<AccountUpdateCoordinator>(context);
    // An empty back action falls back to the forced pitch. The test comes before the move, so
    // backAction is still intact when it is tested.
    update->BackAction =
        backAction ? std::move(backAction) : engine::Action([self] { self->RunForceAccountCreation(); });
    update->SkipAction = std::move(skipAction);
    update->CompleteAction = std::move(completeAction);
    CoordinatorRunner()->RunNext(update);
}

} // namespace VumoStore::Accounts
