/*
 * Binds a game's content info to its download item and its colour. The item is looked up once, on
 * construction; afterwards it changes only through SetDownloadItem.
 */
#include "menu/widget/IMenuModuleWidgetConfig.h"

#include "hosting/downloader/Downloader.h"

namespace PipkinBundle::Menu::View::Widget {

MenuModuleWidgetConfig::MenuModuleWidgetConfig(engine::Ref<PipkinApp::Content::ContentInfo> contentInfo,
                                               engine::Color iconColor,
                                               std::function<bool(const std::string&)> isCurrentModuleFunc)
    : m_IconColor(iconColor), m_ContentInfo(std::move(contentInfo)),
      m_IsCurrentModuleFunc(std::move(isCurrentModuleFunc)) {
    // The parameter has been moved from by now, so the member is read. Without content info or a
    // downloader the item stays null.
    if (m_ContentInfo)
        if (auto downloader = VumoContentDownloader::Downloader::Instance())
            m_DownloadItem = downloader->GetDownloadItem(m_ContentInfo->SubmoduleName());
}

bool MenuModuleWidgetConfig::IsCurrentModule() const {
    // A missing callback or content info counts as not current.
    return m_IsCurrentModuleFunc && m_ContentInfo && m_IsCurrentModuleFunc(m_ContentInfo->SubmoduleName());
}

} // namespace PipkinBundle::Menu::View::Widget
