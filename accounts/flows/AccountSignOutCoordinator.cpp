#include "accounts/flows/AccountSignOutCoordinator.h"

#include "accounts/flows/AccountFlowSupport.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/StoreAnalytics.h"

#include "framework/core/Localization/LocalizationUtil.h"

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAccountSignOutCoordinator() { ReferenceableViewAttribute::Mark<AccountSignOutConfirmView>(); }

namespace {

using VumoLocalization::LocalizationUtil;
} // namespace

std::optional<std::string> AccountSignOutConfirmView::GetBodyText() {
    return LocalizationUtil::GetString("AccountSignOutConfirmView.Body.Text", "Are you <b>sure</b> you have to go?");
}

std::optional<std::string> AccountSignOutConfirmView::GetPrimaryButtonText() {
    return LocalizationUtil::GetString("AccountSignOutConfirmView.PrimaryButton.Text", "Sign out now");
}

void AccountSignOutCoordinator::RunSignOut() {
    if (auto runner = CoordinatorRunner()) runner->RunNext(SignOut(shared_from_this()));
}

engine::Routine AccountSignOutCoordinator::RunImpl() {
    co_await CoordinatorRunner()->RunAsCoroutine(SignOut(shared_from_this()));
}

void AccountSignOutCoordinator::OnComplete() {
    if (CompleteAction) CompleteAction();
}

std::shared_ptr<IViewLoader> AccountSignOutCoordinator::CreateActivityIndicator() {
    auto factory = StoreFactory();
    return factory ? factory->CreateViewLoader<ActivityIndicatorSigningOutView>() : nullptr;
}

engine::Routine AccountSignOutCoordinator::SignOut(std::shared_ptr<void> keepAlive) {
    auto self = shared_from_this();
    auto runner = CoordinatorRunner();
    if (auto loader = CreateActivityIndicator()) co_await runner->OpenViewAsCoroutine(loader, true, false);
    auto model = FlowAccountModel(StoreModel());
    if (model) {
        auto operation = model->AccountSignOut();
        co_await *operation;
        VumoCore::Analytics::EventInfo info;
        if (operation->State() == AccountOperationState::Complete ||
            operation->Error() == AccountOperationError::AuthorizationFailed) {
            info["Action"] = "Success";
        } else {
            info["Action"] = "Error";
            AddRequestFailure(info, *operation);
        }
        StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountSignOutResult, info);
        model->ClearCachedAccountData();
    }
    OnComplete();
}

} // namespace VumoStore::Accounts
