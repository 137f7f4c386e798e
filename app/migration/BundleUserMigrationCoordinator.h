// The returning users' flow: users of the former single app see, instead of the ordinary
// onboarding, a get-started screen, the grown-up gate, the updated policies (both ticks needed;
// without them a notice opens over the screen, keeping the ticks) and the legacy app's
// information. Accepting the policies is stored at once, so the flow is not offered again even
// when the app is left on the last screen. Going back from the policies, or cancelling the gate,
// starts over at get-started. A link on the policies screen passes the gate first (asked again even
// when it was passed in this run, since the link leaves the app), opens outside the app and
// reopens the policies screen.
#pragma once

#include "app/Export.h"

#include "screens/core/Coordinator.h"

#include "engine/core/Delegate.h"

#include <memory>

namespace VumoStore {
class UrlDefinition;
class IViewLoader;
} // namespace VumoStore

namespace VumoBundleUserMigration {

class APP_API BundleUserMigrationCoordinator : public VumoStore::Coordinator,
                                               public std::enable_shared_from_this<BundleUserMigrationCoordinator> {
public:
    static constexpr const char* HasAcceptedUpdatedPoliciesKey =
        "VumoBundleUserMigration.BundleUserMigrationCoordinator.HasAcceptedUpdatedPolicies";
    static constexpr const char* CanShowUpdatedPoliciesKey =
        "VumoBundleUserMigration.BundleUserMigrationCoordinator.CanShowUpdatedPolicies";
    static constexpr const char* EventContextBundleUserMigration = "Bundle User Migration";

    engine::Action CompleteAction;

    static bool HasAcceptedUpdatedPolicies();
    static void SetHasAcceptedUpdatedPolicies(bool value);
    static bool CanShowUpdatedPolicies();
    static void SetCanShowUpdatedPolicies(bool value);

protected:
    engine::Routine RunImpl() override;
    virtual void OnComplete();
    virtual void RunGetStarted();
    virtual void OnGetStartedComplete();
    virtual void RunParentalLock(const std::string& context, engine::Action passAction, engine::Action failAction,
                                 engine::Action cancelAction);
    virtual void OnParentalLockComplete();
    virtual void RunUpdatedPolicies();
    virtual void OnUpdatedPoliciesComplete();
    virtual void OnUpdatedPoliciesBack();
    virtual void RunLegacyAppInfo();
    virtual void OnLegacyAppInfoComplete();
    virtual void RunComplete();
};

class BundleUserMigrationUpdatedPoliciesCoordinator
    : public VumoStore::Coordinator,
      public std::enable_shared_from_this<BundleUserMigrationUpdatedPoliciesCoordinator> {
public:
    engine::Action BackAction;
    engine::Action CompleteAction;

protected:
    engine::Routine RunImpl() override;
    virtual void RunParentalLock(const std::string& context, engine::Action passAction, engine::Action failAction,
                                 engine::Action cancelAction);
    virtual void RunOutBoundUrl(const std::string& actionContext, const engine::Ref<VumoStore::UrlDefinition>& url);
    virtual void RunAfterParentalLock();
    virtual void OnPoliciesNotAccepted();

    void RunWexoQoroMigrationUpdatedPoliciesView();
    void RunWexoQoroMigrationUpdatedPoliciesSubmit(bool policiesAccepted);
    void DispatchCompleteAction();
    template <class T>
    void OpenErrorAsOverlay();
    void OpenOutBoundUrl(const engine::Ref<VumoStore::UrlDefinition>& url);
};

} // namespace VumoBundleUserMigration
