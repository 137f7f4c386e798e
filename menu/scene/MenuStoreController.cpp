/*
 * Opens screens over the menu and puts each between two notifications, one for opening and one for
 * closing. The opening is announced before the attempt, so an attempt that fails has to announce
 * the close itself. m_TouchInputTaken is true between the two and tells OnDestroy whether touch
 * input is still owed back. The actions handed to the screen layer keep a reference to this
 * component and test it before use, since they run after the method that made them has returned.
 */
#include "menu/scene/MenuStoreController.h"

#include "app/startup/DownloadErrorViews.h"

#include "hosting/project/ProjectNavigator.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFacade.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/StoreServices.h"
#include "screens/core/ViewLoader.h"

#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"

#include <utility>

namespace PipkinBundle::Menu {

using VumoContentDownloader::DownloadError;

namespace {

// Without a dispatcher the request is dropped; nothing remembers it for one created later.
void SetTouchInput(bool on) {
    if (auto dispatcher = VumoTouch::TouchDispatcher::ExistingInstance()) dispatcher->SetEnabled(on);
}

} // namespace

std::string MenuStoreController::DownloadErrorViewName(DownloadError error) {
    using namespace PipkinBundle::Store;
    // The grouping matches the switch in OpenAndGoToDownloadError, so a new error kind with its
    // own screen needs a case in both. The two disk-space kinds share one view, and a kind with no
    // case gets the general one.
    switch (error) {
    case DownloadError::None: return "";
    case DownloadError::InsufficientDiskSpace:
    case DownloadError::RunOutOfDiskSpace: return engine::Type::Of<ErrorDownloadingNoSpaceLeftView>().Name();
    case DownloadError::NoInternet: return engine::Type::Of<ErrorDownloadingNoInternetView>().Name();
    case DownloadError::NoWifi: return engine::Type::Of<ErrorDownloadingNoWifiView>().Name();
    case DownloadError::LostInternet: return engine::Type::Of<ErrorDownloadingLostInternetView>().Name();
    case DownloadError::LostWifi: return engine::Type::Of<ErrorDownloadingLostWifiView>().Name();
    default: return engine::Type::Of<ErrorDownloadingView>().Name();
    }
}

void MenuStoreController::OnEnable() { Subscribe(true); }
void MenuStoreController::OnDisable() { Subscribe(false); }

void MenuStoreController::OnDestroy() {
    // A screen still open as the menu goes (signing out restarts the app into its onboarding)
    // never brings its close action here: the touch input taken for it comes back now, or every
    // scene after, the next menu too, would stay deaf to touches. A way into a game or back holds
    // the input itself while it runs and gives it back at its end.
    if (!std::exchange(m_TouchInputTaken, false)) return;
    using PipkinApp::Project::ProjectNavigatorState;
    auto project = PipkinApp::Project::ProjectNavigator::ExistingInstance();
    // No project navigator counts as Unknown, which is neither of the two navigating states, so
    // the input is given back.
    const auto state = project ? project->State() : ProjectNavigatorState::Unknown;
    if (state != ProjectNavigatorState::NavigateToContent && state != ProjectNavigatorState::NavigateToProject)
        SetTouchInput(true);
}

void MenuStoreController::Subscribe(bool on) {
    // The handlers are made afresh on each call and not stored. Unsubscribing relies on a handler
    // built from the same object and method being equal to the one added earlier.
    const IMenuController::DownloadErrorHandler error(this, &MenuStoreController::OpenAndGoToDownloadError);
    const IMenuController::ActionHandler parents(this, &MenuStoreController::OpenParentsArea);
    // The earlier subscription is undone first, on the controller recorded at that time and not on
    // the one m_MenuController names now. Two calls with true therefore leave one subscription,
    // and a changed reference leaves none behind on the old controller.
    if (m_Subscribed && m_SubscribedController) {
        m_SubscribedController->UnsubscribeDownloadErrorAction(error);
        m_SubscribedController->UnsubscribeOpenParentsAreaAction(parents);
    }
    m_Subscribed = false;
    m_SubscribedController = nullptr;
    if (!on) return;
    // Without a usable menu controller m_Subscribed stays false, so the next call has nothing to
    // undo.
    if (auto* controller = Controller()) {
        controller->SubscribeDownloadErrorAction(error);
        controller->SubscribeOpenParentsAreaAction(parents);
        m_Subscribed = true;
        m_SubscribedController = controller;
    }
}

void MenuStoreController::NotifyStoreOpen(bool isOverlay) {
    SetTouchInput(false);
    m_TouchInputTaken = true;
    // Observers need no registration: a component below this object is told if it implements
    // IStoreObserver. Touch input is already off by then, for overlays and full screens alike.
    for (const auto& component : GetComponentsInChildren<engine::Component>(false))
        if (auto* observer = dynamic_cast<IStoreObserver*>(component.get())) observer->OnStoreOpen(isOverlay);
}

// This does not check m_TouchInputTaken, so a call without a matching open still switches the
// input on and tells the observers.
void MenuStoreController::NotifyStoreClose() {
    SetTouchInput(true);
    m_TouchInputTaken = false;
    for (const auto& component : GetComponentsInChildren<engine::Component>(false))
        if (auto* observer = dynamic_cast<IStoreObserver*>(component.get())) observer->OnStoreClose();
}

void MenuStoreController::OpenParentsArea() {
    // False announces a full screen, for which the menu controller hides its view; the
    // download-error path passes true and leaves the view visible.
    NotifyStoreOpen(false);
    auto facade = VumoStore::StoreServices::Get<VumoStore::IStoreFacade>();
    if (!facade) {
        engine::Debug::LogError("[MenuStoreController] Could not find store facade.");
        // The opening was already announced, so without this the menu would stay without touch
        // input.
        NotifyStoreClose();
        return;
    }
    auto self = SelfRef<MenuStoreController>();
    auto close = [self] {
        if (self) self->NotifyStoreClose();
    };
    facade->OpenAndGoToParentsArea(
        ParentsAreaContext, close, close,
        [self] {
            if (self) self->SignOutAction();
        },
        [self](const std::any& arguments) {
            if (self) self->NavigateToContent(arguments);
        },
        "");
}

void MenuStoreController::NavigateToContent(const std::any& arguments) {
    // The close comes first, so touch input is back and the observers have been told before a game
    // is entered.
    NotifyStoreClose();
    std::string identifier;
    // The pointer form of any_cast gives null on another type instead of throwing. A std::string
    // or a non-null const char* supplies the identifier; other contents, or none, leave it empty.
    if (const auto* s = std::any_cast<std::string>(&arguments)) identifier = *s;
    else if (const auto* c = std::any_cast<const char*>(&arguments); c && *c) identifier = *c;
    if (auto* controller = Controller()) {
        // The default has to be set first, because the navigation call takes no identifier and
        // works from that default.
        controller->SetDefaultMenuModule(identifier);
        controller->NavigateToDefaultMenuModule();
    }
}

template <class T>
bool MenuStoreController::OpenDownloadErrorView() {
    auto runner = VumoStore::StoreServices::Has<VumoStore::ICoordinatorRunner>()
                      ? VumoStore::StoreServices::Get<VumoStore::ICoordinatorRunner>()
                      : nullptr;
    auto factory = VumoStore::StoreServices::Has<VumoStore::IStoreFactory>()
                       ? VumoStore::StoreServices::Get<VumoStore::IStoreFactory>()
                       : nullptr;
    // False means no screen was handed to the runner, so no close action will follow and the
    // caller must undo its announcement.
    if (!runner || !factory || runner->IsBusyOrOpen()) return false;
    auto loader = factory->template CreateViewLoader<T>();
    std::shared_ptr<VumoStore::ICoordinatorRunner> shared = runner.shared();
    auto self = SelfRef<MenuStoreController>();
    // The view is reached only through this callback, so it must be set before OpenView. All three
    // buttons get the same action, and the menu is told of the close when the runner calls back,
    // not at the press itself.
    loader->OnViewDidLoadAction = [shared, self](const engine::Ref<T>& view) {
        engine::Action close = [shared, self] {
            shared->CloseIfNotBusy(
                [self] {
                    if (self) self->NotifyStoreClose();
                },
                true);
        };
        view->BackAction = close;
        view->CloseAction = close;
        view->PrimaryAction = close;
    };
    runner->OpenView(loader, true, false);
    return true;
}

void MenuStoreController::OpenAndGoToDownloadError(DownloadError error) {
    using namespace PipkinBundle::Store;
    // None returns before the opening is announced, so there is nothing to undo.
    if (error == DownloadError::None) return;
    NotifyStoreOpen(true);
    bool opened = false;
    // The view type is a template argument and has to be known at compile time, hence one call per
    // case instead of a lookup by DownloadErrorViewName.
    switch (error) {
    case DownloadError::InsufficientDiskSpace:
    case DownloadError::RunOutOfDiskSpace: opened = OpenDownloadErrorView<ErrorDownloadingNoSpaceLeftView>(); break;
    case DownloadError::NoInternet: opened = OpenDownloadErrorView<ErrorDownloadingNoInternetView>(); break;
    case DownloadError::NoWifi: opened = OpenDownloadErrorView<ErrorDownloadingNoWifiView>(); break;
    case DownloadError::LostInternet: opened = OpenDownloadErrorView<ErrorDownloadingLostInternetView>(); break;
    case DownloadError::LostWifi: opened = OpenDownloadErrorView<ErrorDownloadingLostWifiView>(); break;
    default: opened = OpenDownloadErrorView<ErrorDownloadingView>(); break;
    }
    // Refused (a screen is busy or open): no close action will come, so the menu gets its input
    // back now rather than staying deaf.
    if (!opened) {
        engine::Debug::LogWarning("[MenuStoreController] The download-error screen could not open now.");
        NotifyStoreClose();
    }
}

void MenuStoreController::SignOutAction() {
    // The account is marked before the navigation below, because a successful one returns straight
    // after it. Without a model or an account this step is skipped and the sign-out goes on.
    if (VumoStore::StoreServices::Has<VumoStore::IStoreModel>())
        if (auto model = VumoStore::StoreServices::Get<VumoStore::IStoreModel>())
            if (auto account = model->Account()) account->SetShouldDisplayGetStarted(true);
    auto facade = VumoStore::StoreServices::Has<VumoStore::IStoreFacade>()
                      ? VumoStore::StoreServices::Get<VumoStore::IStoreFacade>()
                      : nullptr;
    if (!facade) {
        engine::Debug::LogError("[MenuStoreController] Could not find store facade.");
        return;
    }
    if (facade->CanNavigateToAppOnboarding()) {
        // No close is announced on this path: m_TouchInputTaken stays true, and OnDestroy uses it
        // to give the input back when the menu goes.
        facade->NavigateToAppOnboarding();
        return;
    }
    engine::Debug::LogWarning(
        "[MenuStoreController] Could not navigate to app onboarding or method is not implemented.");
    // The parents area was opened with the input taken, and no onboarding follows to replace the
    // menu, so the input is returned here.
    NotifyStoreClose();
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterMenuStoreController() { engine::TypeRegistry::Register<MenuStoreController>(); }

} // namespace PipkinBundle::Menu
