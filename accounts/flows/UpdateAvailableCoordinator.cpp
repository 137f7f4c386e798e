/*
 * Compares three versions to decide whether the update prompt appears: the one in the remote flow
 * configuration, the running app's own, and the last one recorded as announced. RunImpl hands Run
 * to the coordinator runner, and Run awaits the configuration before it compares anything. Run
 * then either leaves through OnExit or records the version and opens the view. The view's buttons
 * come back through OnClose and OnUpdateApp, which share the clicked flag with the analytics
 * event.
 */
#include "accounts/flows/UpdateAvailableCoordinator.h"

#include "accounts/web/DefineFlowOperation.h"

#include "screens/apps/AppInfoUtil.h"
#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StoreContext.h"
#include "screens/core/StoreServices.h"
#include "screens/views/ActivityIndicator.h"

#include "platform/UrlOpener.h"

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterUpdateAvailableCoordinator() { ReferenceableViewAttribute::Mark<UpdateAvailableView>(); }

void UpdateAvailableCoordinator::Install(IStoreFactory& factory) {
    factory.Register<VumoStore::UpdateAvailableCoordinator, UpdateAvailableCoordinator>();
}

std::string UpdateAvailableCoordinator::UpdateAvailableUrl() {
    const std::string id = AppInfoUtil::Identifier();
    // An empty identifier gives an empty address, which OnUpdateApp takes as the sign not to call
    // the opener.
    return id.empty() ? std::string() : "market://details?id=" + id;
}

void UpdateAvailableCoordinator::OnExit() {
    if (ExitAction) ExitAction();
}
void UpdateAvailableCoordinator::OnImpression() {
    if (ImpressionAction) ImpressionAction();
}
void UpdateAvailableCoordinator::OnClose() {
    if (CloseAction) CloseAction();
}
void UpdateAvailableCoordinator::OnUpdateApp() {
    const std::string url = UpdateAvailableUrl();
    if (!url.empty()) platform::UrlOpener::OpenURL(url);
}

engine::Routine UpdateAvailableCoordinator::RunImpl() { co_await CoordinatorRunner()->RunAsCoroutine(Run()); }

engine::Routine UpdateAvailableCoordinator::Run() {
    // Holds the coordinator alive across the awaits below and inside the view's callbacks;
    // shared_from_this needs the object to be owned by a shared_ptr already.
    auto self = shared_from_this();
    auto runner = CoordinatorRunner();
    if (ShowActivityIndicator) {
        auto indicator = StoreFactory()->CreateViewLoader<ActivityIndicatorView>();
        if (indicator) co_await runner->OpenViewAsCoroutine(indicator, true, false);
    }
    auto config = StoreModel()->Config();
    auto operation = config->DefineFlow();
    if (operation) co_await *operation;
    // A missing operation and one that ended in another state than Complete are treated alike: the
    // configuration's data is cleared and no prompt is shown.
    if (!operation || operation->State() != OperationState::Complete) {
        config->ClearData();
        OnExit();
        co_return;
    }
    const UpdateVersion remote = UpdateVersion::FromJson(config->UpdateVersionFlow());
    const auto app = AppInfoUtil::Version();
    const UpdateVersion current{app.Major, app.Minor, app.Build};
    // An equal version counts as up to date: remote 2.4.0 on app 2.4.0 resets the record and
    // exits.
    if (!(remote > current)) {
        config->SetLastUpdateVersionDisplayed("");
        OnExit();
        co_return;
    }
    if (auto last = config->LastUpdateVersionDisplayed()) {
        auto parsed = UpdateVersion::Parse(*last);
        if (!parsed) {
            StoreContext::LogWarning("[UpdateAvailableCoordinator] The last announced version could not be read");
            config->SetLastUpdateVersionDisplayed("");
        } else if (!(remote > *parsed)) {
            // With 2.4.0 recorded, a remote 2.4.0 ends here without a prompt, while 2.5.0 goes on
            // to one.
            OnExit();
            co_return;
        }
    }
    OnImpression();
    // Recorded before the view opens, so a prompt that the user closes without updating still
    // counts as announced.
    config->SetLastUpdateVersionDisplayed(remote.ToString());
    auto loader = StoreFactory()->CreateViewLoader<UpdateAvailableView>();
    loader->OnViewDidLoadAction = [self](const engine::Ref<UpdateAvailableView>& view) {
        view->CloseAction = [self] {
            // Reports "Yes" if the update button was pressed at any time before closing, since the
            // flag is not set back in between.
            StoreAnalytics::TrackEvent(
                StoreAnalytics::Event_UpdateAvailableResult,
                {{"Context", self->Context()}, {"Status", self->m_WasUpdateAvailableClicked ? "Yes" : "No"}});
            self->OnClose();
        };
        view->PrimaryAction = [self] {
            self->m_WasUpdateAvailableClicked = true;
            self->OnUpdateApp();
        };
    };
    co_await runner->OpenViewAsCoroutine(loader, true, false);
}

} // namespace VumoStore::Accounts
