// PipkinBundleStoreFacade: the app's facade over the screen layer, the one object through which the
// start-up scenes, the home menu and the parents area open shell screens and move between the
// start-up scenes. It knows the bootstrap, onboarding and title scenes by GUID; reaching the
// onboarding from a game leaves the game through the project navigator first, and reaching the
// title from a game runs the game's exit (its unload routine, the shell's default engine settings,
// its scenes, the saved rotation) once the title shows, without the hop through the home menu, so a
// game's orientation and time scale never stay on the title. It opens the download-error popups,
// the migration flow of returning users and the cross-app panel, and after a long inactivity it
// returns to the title and opens the post-onboarding flow there.
//
// The singleton boots the screen layer when first used; ResetInstance forgets it (tests).
#pragma once

#include "app/Export.h"

#include "screens/core/CoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/StoreFacade.h"
#include "screens/core/StoreModel.h"

#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace VumoNavigation {
class SceneController;
}

namespace PipkinBundle::Store {

class APP_API PipkinBundleStoreFacade : public VumoStore::StoreFacade<IPipkinBundleModel> {
public:
    static constexpr const char* BootstrapSceneGuid = "9fc0d4010bbf28b4594072e72b8655ab";
    static constexpr const char* OnboardingSceneGuid = "72af7735ff7aa41b0bd776c4762b108c";
    static constexpr const char* TitleSceneGuid = "b682dc076ba7d4c2098f72bbc79d2769";

    static std::shared_ptr<PipkinBundleStoreFacade> Instance();
    static void ResetInstance();

    // Empty GUID, no scene navigator, the current scene or a navigation running: false; with a
    // game held, also false while the project navigator cannot leave it.
    bool CanNavigateTo(const std::string& sceneGuid);
    void NavigateTo(const std::string& sceneGuid);

    bool CanNavigateToAppOnboarding() override { return CanNavigateTo(m_OnboardingSceneGuid); }
    void NavigateToAppOnboarding() override { NavigateTo(m_OnboardingSceneGuid); }
    std::string GetAppTitleGuid() override { return m_TitleSceneGuid; }
    bool CanNavigateToAppTitle() override { return CanNavigateTo(m_TitleSceneGuid); }
    void NavigateToAppTitle() override;
    void NavigateToSceneAfterSessionInactivity() override;

    // Each of these does nothing while the coordinator runner is busy or shows a screen.
    template <class T>
    void OpenAndGoToView(std::function<void(const engine::Ref<T>&)> onViewDidLoad);
    // T is one of the download-error views. Without a colour function the popup takes its first
    // colour variant. Back and close both close the popup and then run closeAction.
    template <class T>
    void OpenAndGoToDownloadError(engine::Action closeAction,
                                  std::function<engine::Color(const engine::Ref<T>&)> getPrimaryColorFunc = nullptr);
    void OpenAndGoToBundleUserMigration(const std::string& context, engine::Action completeAction);
    void OpenAndGotoCrossAppNavigation(const std::string& context, engine::Action closeAction) override;

protected:
    std::string PlayerPrefsPrefix() const override { return "PipkinBundle"; }
    engine::Ref<IPipkinBundleModel> CreateAppModel() override { return engine::MakeRef<PipkinBundleModel>(); }
    // The base registration, then the shell screens' camera draws over the scene cameras (depth 10).
    void RegisterServices() override;

private:
    engine::Routine NavigateToAsync(std::string sceneGuid, bool exitContentAfter);
    void DidNavigateToSceneAfterSessionInactivity(const engine::Ref<VumoNavigation::SceneController>&);
    engine::Action CloseWithoutAnimationThen(engine::Action then);

    std::string m_BootstrapSceneGuid = BootstrapSceneGuid;
    std::string m_OnboardingSceneGuid = OnboardingSceneGuid;
    std::string m_TitleSceneGuid = TitleSceneGuid;
    bool m_InactivitySubscribed = false;
};

template <class T>
void PipkinBundleStoreFacade::OpenAndGoToView(std::function<void(const engine::Ref<T>&)> onViewDidLoad) {
    auto runner = CoordinatorRunner();
    if (!runner || runner->IsBusyOrOpen()) return;
    auto loader = StoreFactory()->template CreateViewLoader<T>();
    loader->OnViewDidLoadAction = std::move(onViewDidLoad);
    runner->OpenView(loader, true, false);
}

template <class T>
void PipkinBundleStoreFacade::OpenAndGoToDownloadError(
    engine::Action closeAction, std::function<engine::Color(const engine::Ref<T>&)> getPrimaryColorFunc) {
    auto close = CloseWithoutAnimationThen(std::move(closeAction));
    OpenAndGoToView<T>([close, getPrimaryColorFunc](const engine::Ref<T>& view) {
        view->PrimaryColor = getPrimaryColorFunc ? getPrimaryColorFunc(view) : view->ColorVariant1();
        view->BackAction = close;
        view->CloseAction = close;
    });
}

} // namespace PipkinBundle::Store
