// MenuStoreController: the menu's screen actions. It opens the parents area and the download-error
// screens through the screen layer when the menu controller asks, switches the menu's touch input
// off while a screen is open, and tells every IStoreObserver on its object and below when a screen
// opens and closes. A screen that the screen layer refuses to open (its runner busy or showing a
// screen) gives the menu its input back at once, and a menu that goes while a screen it opened is
// still open (a sign-out leaves for the onboarding) gives the input back as it goes, unless a way
// into or out of a game holds it then. It also carries the sign-out step the parents area runs.
#pragma once

#include "menu/Export.h"

#include "menu/scene/IMenuController.h"

#include "hosting/downloader/DownloadState.h"

#include "engine/core/Component.h"

#include <any>
#include <string>

namespace PipkinBundle::Menu {

class MENU_API MenuStoreController : public engine::Component {
public:
    static constexpr const char* ParentsAreaContext = "Menu";

    // Scene data: a component implementing IMenuController.
    engine::Ref<engine::Component> m_MenuController;

    // The error screen's type name for an error kind; empty for None.
    static std::string DownloadErrorViewName(VumoContentDownloader::DownloadError error);

    void NotifyStoreOpen(bool isOverlay);
    void NotifyStoreClose();
    void OpenParentsArea();
    void OpenAndGoToDownloadError(VumoContentDownloader::DownloadError error);
    virtual void SignOutAction();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    IMenuController* Controller() const { return dynamic_cast<IMenuController*>(m_MenuController.get()); }
    void Subscribe(bool on);
    void NavigateToContent(const std::any& arguments);
    template <class T>
    bool OpenDownloadErrorView();

    bool m_Subscribed = false;
    IMenuController* m_SubscribedController = nullptr;
    // Touch input switched off for a screen whose close has not come yet.
    bool m_TouchInputTaken = false;
};

} // namespace PipkinBundle::Menu
