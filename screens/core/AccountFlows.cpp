#include "screens/core/AccountFlows.h"

#include "screens/core/IStoreFacade.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StoreServices.h"
#include "screens/core/StoreSessionService.h"

#include "engine/io/ProcessState.h"

namespace VumoStore {

namespace {
bool s_HasPassedParentalLock = false;
engine::Event<> s_ParentalLockPassedAction;
std::shared_ptr<ParentalLockCoordinator> s_Waiting;
const bool kGrownUpGateReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "screens: grown-up gate", [] {
        s_HasPassedParentalLock = false;
        s_ParentalLockPassedAction.Clear();
        s_Waiting.reset();
    });
} // namespace

bool& ParentalLockCoordinator::HasPassedParentalLock() { return s_HasPassedParentalLock; }

engine::Event<>& ParentalLockCoordinator::ParentalLockPassedAction() { return s_ParentalLockPassedAction; }

std::shared_ptr<ParentalLockCoordinator> ParentalLockCoordinator::Waiting() { return s_Waiting; }

engine::Routine ParentalLockCoordinator::RunImpl() {
    if (!IsForced && s_HasPassedParentalLock) {
        if (PassAction) PassAction();
        co_return;
    }
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_ParentalLockImpression, {{"Context", Context()}});
    s_Waiting = shared_from_this();
    co_return;
}

void ParentalLockCoordinator::Pass() {
    auto keep = shared_from_this(); // answering may drop the last other holder
    if (s_Waiting.get() == this) s_Waiting.reset();
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_ParentalLockResult, {{"Action", Context()}, {"Status", "Yes"}});
    s_HasPassedParentalLock = true;
    s_ParentalLockPassedAction.Invoke();
    if (PassAction) PassAction();
}

void ParentalLockCoordinator::Cancel() {
    auto keep = shared_from_this(); // answering may drop the last other holder
    if (s_Waiting.get() == this) s_Waiting.reset();
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_ParentalLockResult, {{"Action", Context()}, {"Status", "No"}});
    if (CancelAction) CancelAction();
}

void ParentalLockCoordinator::Fail() {
    auto keep = shared_from_this(); // answering may drop the last other holder
    if (s_Waiting.get() == this) s_Waiting.reset();
    if (FailAction) FailAction();
}

engine::Routine OnboardingCoordinator::RunImpl() {
    StoreSessionService::Instance()->SessionInactivityNavigateToSceneAction = [] {
        if (auto facade = StoreServices::Get<IStoreFacade>()) {
            facade->CloseIfNotBusy(nullptr);
            facade->NavigateToSceneAfterSessionInactivity();
        }
    };
    // No onboarding screens of its own: it is left at once, as an onboarding with nothing to show.
    if (ExitAction) ExitAction();
    co_return;
}

} // namespace VumoStore
