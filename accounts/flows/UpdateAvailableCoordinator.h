// The update prompt: when the remote flow configuration announces an app version newer than this
// one, and no prompt announced that version yet, it shows UpdateAvailableView, whose update
// button opens the app's store page through the platform's URL opener. It replaces the screen
// layer's stand-in through the store factory (Install).
#pragma once

#include "accounts/Export.h"

#include "screens/core/AccountFlows.h"
#include "screens/views/ActionView.h"

namespace VumoStore {
class IStoreFactory;
}

namespace VumoStore::Accounts {

class ACCOUNTS_API UpdateAvailableView : public ActionView {};

class UpdateAvailableCoordinator : public VumoStore::UpdateAvailableCoordinator,
                                   public std::enable_shared_from_this<UpdateAvailableCoordinator> {
public:
    static void Install(IStoreFactory& factory);
    // "market://details?id=<package>".
    static std::string UpdateAvailableUrl();

protected:
    engine::Routine RunImpl() override;
    virtual void OnExit();
    virtual void OnImpression();
    virtual void OnClose();
    virtual void OnUpdateApp();

private:
    engine::Routine Run();
    bool m_WasUpdateAvailableClicked = false;
};

} // namespace VumoStore::Accounts
