// The play widget's controller as the menu controller and the highlight tile see it.
#pragma once

#include "menu/Export.h"

#include "menu/widget/IMenuModuleWidgetConfig.h"

#include "hosting/downloader/DownloadState.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace PipkinBundle::Menu::View {

class MENU_API IMenuModuleWidgetController {
public:
    virtual ~IMenuModuleWidgetController() = default;
    virtual void Enable(std::shared_ptr<Widget::IMenuModuleWidgetConfig> config) = 0;
    virtual void Disable() = 0;
    // Acts as a press of the play button.
    virtual void DoExternalPress() = 0;
    // The tile's colour and fade, passed on to the widget.
    virtual void SetIconColor(const engine::Color& color) {}
    virtual void SetAlpha(float alpha) {}

    engine::Event<> PlayAction;
    engine::Event<VumoContentDownloader::DownloadError> DownloadErrorAction;
};

} // namespace PipkinBundle::Menu::View
