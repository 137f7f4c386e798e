// StoreFacade<T>: the base of the app's facade over the screen layer (T is the app's model
// interface). Booting it sets the prefix of the layer's preference keys (the first caller wins),
// makes the root view controller, the coordinator runner and the factory, makes and prepares the
// app model, wires their events, and registers, in this order, the facade, the runner, the
// factory, the store model and the app model with the service locator. A facade is made with
// Create<F>(), which boots it: a constructor cannot reach the concrete facade's overrides.
//
// Afterwards it is the one entry point that opens the shell's flows. Every open-and-go-to does
// nothing at all while a flow runs or a view is open (the parents area then still hears back
// through its close action). A completion action of an opened flow closes the front view first
// and runs the caller's action once the runner's queue has drained.
#pragma once

#include "screens/Export.h"

#include "screens/core/IStoreFacade.h"
#include "screens/core/IStoreModel.h"

#include <memory>

namespace VumoStore {

class CoordinatorRunner;
class ICoordinatorRunner;
class IRootViewController;
class IStoreFactory;
class StoreFactory;
class View;

class SCREENS_API StoreFacadeBase : public IStoreFacade, public std::enable_shared_from_this<StoreFacadeBase> {
public:
    template <class F>
    static std::shared_ptr<F> Create() {
        auto facade = std::make_shared<F>();
        facade->Boot();
        return facade;
    }

    engine::Ref<IStoreModel> StoreModel() const override;
    bool IsReady() const override;
    void OpenAndGoToOnBoarding(const std::string& context, engine::Action exitAction,
                               engine::Action completeAction) override;
    void OpenAndGoToPostOnboarding(const std::string& context, engine::Action exitAction,
                                   engine::Action completeAction) override;
    void OpenAndGotoParentalLock(const std::string& context, engine::Action passAction, engine::Action failAction,
                                 engine::Action cancelAction) final;
    void OpenAndGoToSocialShare(const std::string& context, engine::Action closeAction,
                                engine::Action successAction) override;
    void OpenAndGoToUpdateAvailable(const std::string& context, engine::Action impressionAction,
                                    engine::Action exitAction, engine::Action closeAction,
                                    bool showActivityIndicator) final;
    // Not part of IStoreFacade. The skip action is handed to the flow as it is.
    void OpenAndGoToAccountCreation(const std::string& context, engine::Action backAction,
                                    engine::Action completeAction, engine::Action skipAction,
                                    engine::Action signInAction);
    void OpenAndGoToAccountSignIn(const std::string& context, engine::Action backAction, engine::Action completeAction,
                                  engine::Action createAccountAction) final;
    void OpenAndGoToContactUs(const std::string& context, engine::Action closeAction) final;
    void OpenAndGoToURL(const std::string& context, const std::string& eventName, const std::string& url,
                        engine::Action closeAction) final;
    void OpenAndGoToParentsArea(const std::string& context, engine::Action closeAction,
                                engine::Action closeAndContinueAction, engine::Action signOutAction,
                                engine::ActionT<const std::any&> navigateToContentAction,
                                const std::string& deepLinkIdentifiers) final;
    void OpenAndGotoCrossAppNavigation(const std::string& context, engine::Action closeAction) override {}
    void CloseIfNotBusy(engine::Action closeAction) final;
    bool CanNavigateToAppOnboarding() override { return false; }
    void NavigateToAppOnboarding() override;
    std::string GetAppTitleGuid() override { return ""; }
    bool CanNavigateToAppTitle() override { return false; }
    void NavigateToAppTitle() override;
    void NavigateToSceneAfterSessionInactivity() override;

    // Fetches the store data, clearing expired data first when no flow runs or view is open.
    void FetchData();
    void FetchData(engine::ActionT<bool> onFetchComplete);

    std::shared_ptr<ICoordinatorRunner> Runner() const;

protected:
    StoreFacadeBase() = default;
    void Boot();

    virtual std::string PlayerPrefsPrefix() const = 0;
    virtual IStoreDataUpdater* StoreDataUpdater() const;
    virtual void RegisterServices();
    virtual void OnAppPause(bool paused);
    virtual void OnBackButtonPressed();
    virtual void OnViewWillAppear(const engine::Ref<View>& view);
    virtual void OnViewDidAppear(const engine::Ref<View>& view) {}
    virtual void OnViewWillDisappear(const engine::Ref<View>& view) {}
    virtual void OnViewDidDisappear(const engine::Ref<View>& view);

    // The app model, made once by the typed facade.
    virtual engine::Ref<IAppModel> MakeAppModel() = 0;
    virtual void RegisterAppModel() = 0;
    engine::Ref<IAppModel> AppModelBase() const { return m_AppModel; }

    engine::Ref<IRootViewController> RootViewController() const { return m_RootViewController; }
    std::shared_ptr<ICoordinatorRunner> CoordinatorRunner() const { return m_CoordinatorRunner; }
    engine::Ref<IStoreFactory> StoreFactory() const { return m_StoreFactory; }

    // An action that closes the front view and then runs `then` (when set).
    engine::Action CloseThen(engine::Action then);

private:
    void OnCoordinatorRunnerStarted();
    void OnCoordinatorRunnerStopped();
    template <class Flow, class Setup>
    void Open(const std::string& context, Setup setup);

    engine::Ref<IAppModel> m_AppModel;
    engine::Ref<IRootViewController> m_RootViewController;
    std::shared_ptr<ICoordinatorRunner> m_CoordinatorRunner;
    engine::Ref<IStoreFactory> m_StoreFactory;
};

template <class T>
class SCREENS_API StoreFacade : public StoreFacadeBase {
public:
    engine::Ref<T> AppModel() const { return AppModelBase().template As<T>(); }

protected:
    virtual engine::Ref<T> CreateAppModel() = 0;

private:
    engine::Ref<IAppModel> MakeAppModel() final { return CreateAppModel(); }
    void RegisterAppModel() final;
};

} // namespace VumoStore

#include "screens/core/StoreServices.h"

template <class T>
void VumoStore::StoreFacade<T>::RegisterAppModel() {
    StoreServices::Register<T>(AppModel());
}
