/*
 * Leads a grown-up through a gate to the web page for changing an account's e-mail address or
 * password. RunImpl() queues the gate; passing it starts Open(), cancelling it ends the flow
 * through Close(). Open() shows a progress view, checks the connection, asks the account model for
 * the page and opens its address. Both error screens lead back to RunOpen() for another try or to
 * Close().
 */
#include "accounts/flows/AccountChangePageCoordinator.h"

#include "accounts/flows/AccountFlowSupport.h"
#include "accounts/model/AccountModel.h"

#include "screens/core/AccountFlows.h"
#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/views/ActivityIndicator.h"
#include "screens/views/ErrorViews.h"

#include "platform/UrlOpener.h"

namespace VumoStore::Accounts {

engine::Routine AccountChangePageCoordinator::RunImpl() {
    auto self = shared_from_this();
    // The factory is asked for the screen layer's gate type and supplies the implementation
    // registered for it. The two actions hold the flow, because RunImpl() itself ends right after
    // queueing the gate.
    auto gate = StoreFactory()->CreateCoordinator<VumoStore::ParentalLockCoordinator>("Outbound Link");
    gate->IsForced = true;
    gate->PassAction = [self] { self->RunOpen(); };
    gate->CancelAction = [self] { self->Close(); };
    CoordinatorRunner()->RunNext(gate);
    co_return;
}

// Used after the gate and again by the retry buttons, so a retry repeats the connection check and
// the request but does not ask the grown-up to pass the gate again.
void AccountChangePageCoordinator::RunOpen() { CoordinatorRunner()->RunNext(Open(shared_from_this())); }

void AccountChangePageCoordinator::Close() {
    if (CloseAction) CloseAction();
}

// The shared pointer is taken by value so that the flow, whose Kind and actions are read after the
// waits, stays alive while the routine is suspended.
engine::Routine AccountChangePageCoordinator::Open(std::shared_ptr<AccountChangePageCoordinator> self) {
    auto runner = CoordinatorRunner();
    if (auto indicator = StoreFactory()->CreateViewLoader<ActivityIndicatorConnectingView>())
        co_await runner->OpenViewAsCoroutine(indicator, true, false);
    auto store = StoreModel();
    auto reachability = store ? store->CheckInternetReachability() : nullptr;
    if (reachability) co_await *reachability;
    // Without a store or a check result the flow acts as if it were offline, and no request is
    // made.
    if (!reachability || !reachability->IsReachable()) {
        auto loader = StoreFactory()->CreateViewLoader<ErrorNoInternetRetryView>();
        loader->OnViewDidLoadAction = [self](const engine::Ref<ErrorNoInternetRetryView>& view) {
            view->CloseAction = [self] { self->Close(); };
            view->PrimaryAction = [self] { self->RunOpen(); };
        };
        runner->OpenView(loader, true, false);
        co_return;
    }
    auto account = FlowAccountModel(store);
    std::shared_ptr<AccountChangePageOperation> operation;
    // The cast gives the two branches of the choice one common type, the base operation that the
    // code below waits on.
    if (account)
        operation = Kind == Page::Email ? std::shared_ptr<AccountChangePageOperation>(account->AccountChangeEmail())
                                        : account->AccountChangePassword();
    if (operation) co_await *operation;
    // A completed request with an empty address counts as a failure, as does a missing account
    // model, and falls through to the error screen below.
    if (operation && operation->State() == AccountOperationState::Complete && !operation->PageUrl().empty()) {
        platform::UrlOpener::OpenURL(operation->PageUrl());
        if (CompleteAction) CompleteAction();
        co_return;
    }
    auto loader = StoreFactory()->CreateViewLoader<ErrorTroubleConnectingView>();
    loader->OnViewDidLoadAction = [self](const engine::Ref<ErrorTroubleConnectingView>& view) {
        view->CloseAction = [self] { self->Close(); };
        view->BackAction = [self] { self->Close(); };
        view->PrimaryAction = [self] { self->RunOpen(); };
    };
    runner->OpenView(loader, true, false);
}

} // namespace VumoStore::Accounts
