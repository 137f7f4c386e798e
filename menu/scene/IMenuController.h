// The menu controller as the scene controller and the menu screen actions reach it, and the
// announcements of screens that open over the menu.
#pragma once

#include "menu/Export.h"

#include "hosting/downloader/DownloadState.h"

#include "engine/core/Delegate.h"

#include <string>

namespace PipkinBundle::Menu {

class MENU_API IMenuController {
public:
    virtual ~IMenuController() = default;
    virtual void SetDefaultMenuModule(const std::string& menuModuleIdentifier) = 0;
    virtual void NavigateToDefaultMenuModule() = 0;
    virtual void OnWillTransitionIn() = 0;
    virtual void OnDidTransitionIn() = 0;
    virtual void OnWillTransitionOut() = 0;
    virtual void OnDidTransitionOut() = 0;

    using DownloadErrorHandler = engine::Delegate<void(VumoContentDownloader::DownloadError)>;
    using ActionHandler = engine::Delegate<void()>;
    virtual void SubscribeDownloadErrorAction(DownloadErrorHandler handler) = 0;
    virtual void UnsubscribeDownloadErrorAction(const DownloadErrorHandler& handler) = 0;
    virtual void SubscribeOpenParentsAreaAction(ActionHandler handler) = 0;
    virtual void UnsubscribeOpenParentsAreaAction(const ActionHandler& handler) = 0;
};

// A screen of the screen layer opening over the menu (isOverlay: it covers the menu only partly).
class MENU_API IStoreObserver {
public:
    virtual ~IStoreObserver() = default;
    virtual void OnStoreOpen(bool isOverlay) = 0;
    virtual void OnStoreClose() = 0;
};

} // namespace PipkinBundle::Menu
