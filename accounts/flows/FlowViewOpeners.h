// The views every account form flow opens when an answer is not what it asked for: an error
// overlay over the form, a retry screen in the form's place, and the screen that says accounts are
// not available here. The flow passes itself as
// `flow`: the views keep it alive while they are open.
#pragma once

#include "accounts/flows/AccountViews.h"
#include "accounts/web/AccountServiceStatus.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/views/ErrorViews.h"

#include "engine/core/Delegate.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace VumoStore::Accounts {

// Opens view T over the open form; its close, back and primary buttons all just close it.
// `setup` may fill in the view before it shows.
template <class T>
void OpenClosingOverlay(const engine::Ref<IStoreFactory>& factory, const engine::Ref<ICoordinatorRunner>& runner,
                        std::shared_ptr<void> flow, std::function<void(const engine::Ref<T>&)> setup = nullptr) {
    auto loader = factory->template CreateViewLoader<T>();
    loader->OnViewDidLoadAction = [runner, flow, setup](const engine::Ref<T>& view) {
        auto close = [runner, flow] { runner->CloseIfNotBusy(); };
        view->CloseAction = close;
        view->BackAction = close;
        view->PrimaryAction = close;
        if (setup) setup(view);
    };
    runner->OpenView(loader, true, true);
}

// Opens the accounts-unavailable screen in place of the top view; its buttons run `back`, or
// close the screen when there is none.
inline void OpenAccountsUnavailable(const engine::Ref<IStoreFactory>& factory,
                                    const engine::Ref<ICoordinatorRunner>& runner, engine::Action back) {
    auto loader = factory->CreateViewLoader<AccountsUnavailableView>();
    if (!back) back = [runner] { runner->CloseIfNotBusy(); };
    loader->OnViewDidLoadAction = [back](const engine::Ref<AccountsUnavailableView>& view) {
        view->PrimaryAction = back;
        view->CloseAction = back;
        view->BackAction = back;
    };
    runner->OpenView(loader, true, false);
}

// Opens retry screen T in place of the form: its primary button runs `retry`, close and back run
// `back` (which reopens the form as it was). While the service is known to be unreachable, a
// trouble-connecting retry would only fail again: the accounts-unavailable screen opens instead.
template <class T>
void OpenRetryScreen(const engine::Ref<IStoreFactory>& factory, const engine::Ref<ICoordinatorRunner>& runner,
                     engine::Action retry, engine::Action back) {
    if (std::is_same_v<T, ErrorTroubleConnectingView> && AccountServiceStatus::IsKnownUnreachable()) {
        OpenAccountsUnavailable(factory, runner, std::move(back));
        return;
    }
    auto loader = factory->template CreateViewLoader<T>();
    loader->OnViewDidLoadAction = [retry, back](const engine::Ref<T>& view) {
        view->PrimaryAction = retry;
        view->CloseAction = back;
        view->BackAction = back;
    };
    runner->OpenView(loader, true, false);
}

} // namespace VumoStore::Accounts
