// MenuModuleWidgetController: decides what the play widget shows by following its game's download
// item, and turns presses into a download request, a cancellation or the play action. A tile that
// comes into view asks the item to refresh: no icon while the device is checked, the queued icon
// when the check takes longer than a second, then download or play. During a download the queued
// icon gives way to the progress ring once more than 5 % has come; an error shows its icon for
// 3 seconds (and, but for a lost connection, goes to the menu as DownloadErrorAction).
#pragma once

#include "menu/Export.h"

#include "menu/controls/Scaleable.h"
#include "menu/widget/IMenuModuleWidgetController.h"
#include "menu/widget/MenuModuleWidget.h"

#include "engine/core/Component.h"

namespace PipkinBundle::Menu::View {

class MENU_API MenuModuleWidgetController : public engine::Component, public IMenuModuleWidgetController {
public:
    static constexpr const char* CoKeyHideErrorIconAfterDelay = "DoHideErrorIconAfterDelay";
    static constexpr const char* CoKeyShowDownloadingIconAfterProgress = "DoShowDownloadingIconAfterProgress";
    static constexpr const char* CoKeyShowRefreshingIconAfterDelay = "DoShowRefreshingIconAfterDelay";

    engine::Ref<MenuModuleWidget> m_PlayButtonWidget;
    float m_DownloadErrorIconDelay = 3;
    float m_DownloadProgressThreshold = 0.05f;
    float m_DownloadRefreshingIconDelay = 1;
    engine::Ref<Controls::ScaleableBouncer> m_Bouncer;
    std::shared_ptr<VumoContentDownloader::IDownloadItem> DownloadItem;
    bool IsRefreshing = false;
    std::shared_ptr<Widget::IMenuModuleWidgetConfig> MenuModuleWidgetConfig;

    static MenuModuleWidget::State WidgetStateOf(VumoContentDownloader::DownloadState state);
    bool IsDownloading() const;

    void Enable(std::shared_ptr<Widget::IMenuModuleWidgetConfig> config) override;
    void Disable() override;
    void DoExternalPress() override;
    void SetIconColor(const engine::Color& color) override;
    void SetAlpha(float alpha) override;

    // The widget on its own object when none is given.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A copy of a tile follows its own widget and bounces its own bouncer, not the template's.
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    void SubscribeWidget(bool on);
    void SubscribeItem(bool on);
    void OnMainPressed(MenuModuleWidget*);
    void OnMainLongPressed(MenuModuleWidget*);
    void OnCancelPressed(MenuModuleWidget*);
    void OnCancelResigned(MenuModuleWidget*);
    void OnRefreshStateChange(VumoContentDownloader::IDownloadItem& item);
    void OnDownloadStateChange(VumoContentDownloader::IDownloadItem& item);
    void OnError(VumoContentDownloader::IDownloadItem& item);
    void ShowDownloadState(VumoContentDownloader::DownloadState state);
    void ShowDownloadStateIcon(VumoContentDownloader::DownloadState state);
    void ShowError();
    engine::Routine ShowRefreshingIconAfterDelay();
    engine::Routine ShowDownloadingIconAfterProgress();
    engine::Routine HideErrorIconAfterDelay();

    bool m_WidgetSubscribed = false;
    std::shared_ptr<VumoContentDownloader::IDownloadItem> m_SubscribedItem;
};

} // namespace PipkinBundle::Menu::View
