// What a play widget is told about its module: the game, its download item (none when the game
// is not registered with the content downloader), its colour, and whether it is the selected one.
#pragma once

#include "menu/Export.h"

#include "hosting/downloader/IDownloadItem.h"
#include "hosting/project/ContentInfo.h"

#include "engine/core/Math.h"

#include <functional>
#include <memory>

namespace PipkinBundle::Menu::View::Widget {

class MENU_API IMenuModuleWidgetConfig {
public:
    virtual ~IMenuModuleWidgetConfig() = default;
    virtual bool IsCurrentModule() const = 0;
    virtual engine::Ref<PipkinApp::Content::ContentInfo> ContentInfo() const = 0;
    virtual std::shared_ptr<VumoContentDownloader::IDownloadItem> DownloadItem() const = 0;
    virtual engine::Color IconColor() const = 0;
};

class MenuModuleWidgetConfig : public IMenuModuleWidgetConfig {
public:
    // Looks the download item up at once by the game's submodule name.
    MenuModuleWidgetConfig(engine::Ref<PipkinApp::Content::ContentInfo> contentInfo, engine::Color iconColor,
                           std::function<bool(const std::string&)> isCurrentModuleFunc);

    bool IsCurrentModule() const override;
    engine::Ref<PipkinApp::Content::ContentInfo> ContentInfo() const override { return m_ContentInfo; }
    std::shared_ptr<VumoContentDownloader::IDownloadItem> DownloadItem() const override { return m_DownloadItem; }
    engine::Color IconColor() const override { return m_IconColor; }
    void SetDownloadItem(std::shared_ptr<VumoContentDownloader::IDownloadItem> item) {
        m_DownloadItem = std::move(item);
    }

private:
    engine::Color m_IconColor;
    engine::Ref<PipkinApp::Content::ContentInfo> m_ContentInfo;
    std::shared_ptr<VumoContentDownloader::IDownloadItem> m_DownloadItem;
    std::function<bool(const std::string&)> m_IsCurrentModuleFunc;
};

} // namespace PipkinBundle::Menu::View::Widget
