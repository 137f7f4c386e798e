/*
 * Decides whether the gate needs showing and joins its view to the flow. RunImpl either runs
 * PassAction and ends at once, or has the factory make a loader whose load callback sets the
 * bounds and points the view's callbacks at the coordinator. The view judges the year; the
 * coordinator ends the flow.
 */
#include "accounts/flows/ParentalLockCoordinator.h"

#include "accounts/flows/ParentalLockView.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StorePrefs.h"
#include "screens/core/StoreServices.h"

namespace VumoStore::Accounts {

namespace {
// The gate's bounds and time-out from the store settings, else the built-in bounds.
void Configure(AgeVerificationParentalLockView& view) {
    // A setting of the wrong type throws, and the catch leaves its field and the later ones as
    // they were: with a text m_MaxAge, MinAge keeps the value just read while MaxAge and the
    // time-out stay untouched.
    try {
        if (auto prefs = StorePrefs::Instance()) {
            const auto& values = prefs->ParentalLockPrefs().Values();
            view.MinAge = values.value("m_MinAge", AgeVerificationParentalLockView::DefaultMinAge);
            view.MaxAge = values.value("m_MaxAge", AgeVerificationParentalLockView::DefaultMaxAge);
            view.TimeoutInSeconds = values.value("m_TimeoutInSeconds", 0.0f);
        }
    } catch (const std::exception&) {}
}
} // namespace

void ParentalLockCoordinator::Install(IStoreFactory& factory) {
    factory.Register<VumoStore::ParentalLockCoordinator, ParentalLockCoordinator>();
    factory.Register<ParentalLockView, AgeVerificationParentalLockView>();
}

// A time-out ends the flow as a cancel, not as a fail.
void ParentalLockCoordinator::OnParentalLockTimeout() { Cancel(); }

engine::Routine ParentalLockCoordinator::RunImpl() {
    if (!IsForced && HasPassedParentalLock()) {
        if (PassAction) PassAction();
        co_return;
    }
    auto loader = StoreFactory()->CreateViewLoader<ParentalLockView>();
    // The callbacks hold this pointer, so the coordinator lives as long as the view can still call
    // it.
    auto self = std::static_pointer_cast<ParentalLockCoordinator>(shared_from_this());
    loader->OnViewDidLoadAction = [self](const engine::Ref<ParentalLockView>& view) {
        if (auto age = view.As<AgeVerificationParentalLockView>()) Configure(*age);
        view->PassAction = [self] { self->Pass(); };
        view->CancelAction = [self] { self->Cancel(); };
        view->TimeoutAction = [self] { self->OnParentalLockTimeout(); };
        view->FailAction = [self] { self->Fail(); };
        view->BackAction = [self] { self->Cancel(); };
    };
    loader->OnViewDidAppearAction = [self](const engine::Ref<ParentalLockView>&) {
        StoreAnalytics::TrackEvent(StoreAnalytics::Event_ParentalLockImpression, {{"Context", self->Context()}});
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

} // namespace VumoStore::Accounts
