// The sign-out flow: shows the "Signing Out" indicator in place of the top view, sends the
// sign-out request, reports the outcome ("Account Sign Out Result": a refused access token counts
// as success, since the session is gone either way), forgets the account data the model cached
// and runs the caller's completion. The stored tokens are wiped whatever the service answered.
// AccountSignOutConfirmView asks the grown-up first; its opener starts this flow on confirmation.
#pragma once

#include "accounts/Export.h"

#include "screens/core/Coordinator.h"
#include "screens/core/ViewLoader.h"
#include "screens/views/ActionView.h"
#include "screens/views/ActivityIndicator.h"

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountSignOutConfirmView : public ActionView {
public:
    std::optional<std::string> GetBodyText() override;
    std::optional<std::string> GetPrimaryButtonText() override;
};

class ACCOUNTS_API AccountSignOutCoordinator : public Coordinator,
                                               public std::enable_shared_from_this<AccountSignOutCoordinator> {
public:
    engine::Action CompleteAction;

    // Queues the sign-out routine as the runner's next task.
    void RunSignOut();

protected:
    engine::Routine RunImpl() override;
    virtual void OnComplete();
    virtual std::shared_ptr<IViewLoader> CreateActivityIndicator();

private:
    engine::Routine SignOut(std::shared_ptr<void> keepAlive);
};

} // namespace VumoStore::Accounts
