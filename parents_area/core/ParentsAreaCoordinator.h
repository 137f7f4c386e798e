// ParentsAreaCoordinator: the parents area's flow. It runs the grown-up gate first (which shows
// itself at every opening from the title or the menu), then fills the configuration tree's root
// providers with the screen layer's services and the flow's own exits, and opens the tabbed view.
// It ends through one of four exits, each handed back to the opener: close, close-and-continue,
// sign-out and navigate-to-content. A flow started from inside the area comes back through the
// run-parents-area action with a deep link, which opens a fresh view on that tab.
//
// ParentsAreaStoreSetup installs the flow's maker in the screen layer's slot at start-up.
#pragma once

#include "parents_area/Export.h"

#include "screens/core/Coordinator.h"
#include "screens/core/IStoreFactory.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace VumoParentsArea {

class IViewElement;
class ParentsAreaView;

class ParentsAreaCoordinator : public VumoStore::Coordinator,
                               public std::enable_shared_from_this<ParentsAreaCoordinator> {
public:
    engine::Action CloseAction;
    engine::Action SignOutAction;
    engine::Action CloseAndContinueAction;
    engine::ActionT<const std::any&> NavigateToContentAction;
    std::string DeepLinkIdentifiers;

    // The open view's hooks; empty while no parents-area view is open.
    engine::ActionT<const std::string&> SwitchTabAction;
    engine::ActionT<const engine::Ref<IViewElement>&> EnableDropdownBlockerAction;
    engine::Action DisableDropdownBlockerAction;
    std::function<engine::Vector3()> BottomMarkerPositionFunc;

    void OnClose();
    void OnSignOut();
    void OnNavigateToContent(const std::any& navigationArgs);
    void OnCloseAndContinue(const std::string& actionContext);

    // Opens the area again (after the gate) on the tab the text names.
    void RunParentsAreaAgain(const std::string& deepLinkIdentifiers);

protected:
    engine::Routine RunImpl() override;
    virtual void RunParentalLock();
    virtual std::shared_ptr<VumoStore::Coordinator> CreateParentalLock();

private:
    void RunParentalLockPass();
    engine::Routine RunParentsAreaRoutine();
    void RunParentsArea();
    void SetupParentsAreaConfig();
    std::shared_ptr<VumoStore::ViewLoader<ParentsAreaView>> CreateParentsArea();
    void HookupStoreServicesCalls(const engine::Ref<ParentsAreaView>& view);
    void UnhookStoreServicesCalls();
    void Init();
    void Deinit();
};

class PARENTS_AREA_API ParentsAreaStoreSetup {
public:
    // Installs CreateParentsAreaCoordinator in the screen layer's slot.
    static void Init();
    static std::shared_ptr<VumoStore::Coordinator> CreateParentsAreaCoordinator(
        VumoStore::IStoreFactory* storeFactory, const std::string& context, engine::Action closeAction,
        engine::Action closeAndContinueAction, engine::Action signOutAction,
        engine::ActionT<const std::any&> navigateToContentAction, const std::string& deepLinkIdentifiers);
};

} // namespace VumoParentsArea
