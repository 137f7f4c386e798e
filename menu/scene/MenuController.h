// MenuController: builds the home menu from the module library (one option per visible module)
// and decides what the view's taps mean: an icon tap selects its module, a selection shows its
// highlight tile, a tap on the tile presses its play widget, a play press enters the game. Tiles
// are made when the view first asks for one; download errors and the parents-area request go on
// to the menu screen actions as events.
#pragma once

#include "menu/Export.h"

#include "menu/modules/MenuModuleLibraryInfo.h"
#include "menu/scene/IMenuController.h"
#include "menu/view/IMenuView.h"

#include "app/startup/DeepLinks/DeepLinkMenu.h"

#include "engine/core/Component.h"

#include <map>

namespace PipkinBundle::Menu {

// It is also the menu the app's deep links find and select modules on.
class MENU_API MenuController : public engine::Component,
                                public IMenuController,
                                public IStoreObserver,
                                public PipkinBundle::App::DeepLinks::IDeepLinkMenu {
public:
    MenuController() = default;
    MenuController(const MenuController& other);
    ~MenuController() override;

    engine::Event<VumoContentDownloader::DownloadError> DownloadErrorAction;
    engine::Event<> OpenParentsAreaAction;

    // Scene data: the view (a component implementing IMenuView) and the library asset.
    void SetMenuView(engine::Ref<engine::Component> view);
    void SetMenuModuleLibrary(engine::Ref<engine::Object> library);
    View::IMenuView* MenuView() const { return m_MenuView; }
    Modules::IMenuModuleLibrary* MenuModuleLibrary() const;

    std::string DefaultMenuModuleIdentifier;
    bool IsReinitializationNeeded = false;

    // IMenuController
    void SetDefaultMenuModule(const std::string& menuModuleIdentifier) override;
    // The default, else the first visible module; with neither the menu stays empty (the
    // parents-area button still shows).
    void NavigateToDefaultMenuModule() override;
    void OnWillTransitionIn() override;
    void OnDidTransitionIn() override;
    void OnWillTransitionOut() override;
    void OnDidTransitionOut() override;
    void SubscribeDownloadErrorAction(DownloadErrorHandler handler) override {
        DownloadErrorAction.Add(std::move(handler));
    }
    void UnsubscribeDownloadErrorAction(const DownloadErrorHandler& handler) override {
        DownloadErrorAction.Remove(handler);
    }
    void SubscribeOpenParentsAreaAction(ActionHandler handler) override {
        OpenParentsAreaAction.Add(std::move(handler));
    }
    void UnsubscribeOpenParentsAreaAction(const ActionHandler& handler) override {
        OpenParentsAreaAction.Remove(handler);
    }

    // IDeepLinkMenu
    bool HasMenuModule(const std::string& identifier) const override { return m_MenuModuleMap.count(identifier) > 0; }

    // IStoreObserver
    void OnStoreOpen(bool isOverlay) override;
    void OnStoreClose() override;

    // Rebuilds now, or when the covering screen closes.
    void RequestRebuild();
    void Reinitialize();
    void Initialize(Modules::IMenuModuleLibrary* library);

    // The view's two functions.
    engine::Ref<engine::GameObject> InstantiateHighlight(const std::string& identifier);
    std::shared_ptr<View::Widget::IMenuModuleWidgetConfig> GetPlayButtonWidgetContent(const std::string& identifier);
    bool IsCurrentModule(const std::string& identifier) const;

    const std::map<std::string, Modules::IMenuModule*>& MenuModuleMap() const { return m_MenuModuleMap; }
    const std::map<std::string, engine::Ref<engine::GameObject>>& HighlightMap() const { return m_HighlightMap; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Clear();
    void OnViewIconWasTapped(View::IMenuView* view, const std::string& identifier);
    void OnViewDidSelectIcon(View::IMenuView* view, const std::string& previous, const std::string& identifier);
    void OnViewHighlightWasTapped(View::IMenuView* view, const std::string& identifier);
    void OnViewParentsAreaWasTapped(View::IMenuView* view);
    void OnPlayButtonWasTapped(const std::string& identifier);
    void OnDownloadError(VumoContentDownloader::DownloadError error);
    void Unsubscribe();

    engine::Ref<engine::Component> m_MenuViewComponent;
    View::IMenuView* m_MenuView = nullptr;
    engine::Ref<engine::Object> m_MenuModuleLibrary;
    std::map<std::string, Modules::IMenuModule*> m_MenuModuleMap;
    std::map<std::string, engine::Ref<engine::GameObject>> m_HighlightMap;
    bool m_Subscribed = false;
};

} // namespace PipkinBundle::Menu
