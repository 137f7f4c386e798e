/*
 * Keeps the play widget in step with a download item and turns the widget's presses into download,
 * play and cancel requests. Enable takes the item from the config, subscribes to both sides and
 * asks for a refresh; from then on the item's events pick the icon, and Disable undoes all this.
 * IsRefreshing links the steps: while it is set, state changes other than Refreshing are held back
 * until the refresh ends. Some icons appear only after a wait, run as a coroutine under a key so
 * that a later state can stop it.
 */
#include "menu/widget/MenuModuleWidgetController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"

namespace PipkinBundle::Menu::View {

using VumoContentDownloader::DownloadError;
using VumoContentDownloader::DownloadState;
using VumoContentDownloader::IDownloadItem;
using WidgetState = MenuModuleWidget::State;

// Refreshing, queued and removal all look like waiting, so they share the queued icon, and a main
// press does nothing during them. The return after the switch covers values outside the enum.
MenuModuleWidget::State MenuModuleWidgetController::WidgetStateOf(DownloadState state) {
    switch (state) {
    case DownloadState::Unknown: return WidgetState::Download;
    case DownloadState::Refreshing: return WidgetState::Queued;
    case DownloadState::Queued: return WidgetState::Queued;
    case DownloadState::Downloading: return WidgetState::Downloading;
    case DownloadState::Complete: return WidgetState::Play;
    case DownloadState::Removal: return WidgetState::Queued;
    }
    return WidgetState::Download;
}

bool MenuModuleWidgetController::IsDownloading() const {
    // Counts every state but Complete and Unknown, so a queued, refreshing or removed item also
    // qualifies. A long press can therefore offer the cancel overlay before the first byte has
    // arrived.
    return DownloadItem && DownloadItem->State() != DownloadState::Complete &&
           DownloadItem->State() != DownloadState::Unknown;
}

// [SECTION] Subscriptions (each removed before it is added, so none is ever doubled)

void MenuModuleWidgetController::SubscribeWidget(bool on) {
    if (!m_PlayButtonWidget) return;
    auto& w = *m_PlayButtonWidget;
    w.OnMenuModuleWidgetMainButtonPressed.Remove(this, &MenuModuleWidgetController::OnMainPressed);
    w.OnMenuModuleWidgetMainButtonLongPressed.Remove(this, &MenuModuleWidgetController::OnMainLongPressed);
    w.OnMenuModuleWidgetCancelButtonPressed.Remove(this, &MenuModuleWidgetController::OnCancelPressed);
    w.OnMenuModuleWidgetCancelButtonResigned.Remove(this, &MenuModuleWidgetController::OnCancelResigned);
    m_WidgetSubscribed = on;
    if (!on) return;
    w.OnMenuModuleWidgetMainButtonPressed.Add(this, &MenuModuleWidgetController::OnMainPressed);
    w.OnMenuModuleWidgetMainButtonLongPressed.Add(this, &MenuModuleWidgetController::OnMainLongPressed);
    w.OnMenuModuleWidgetCancelButtonPressed.Add(this, &MenuModuleWidgetController::OnCancelPressed);
    w.OnMenuModuleWidgetCancelButtonResigned.Add(this, &MenuModuleWidgetController::OnCancelResigned);
}

void MenuModuleWidgetController::SubscribeItem(bool on) {
    // The subscribed item is remembered separately because Enable replaces DownloadItem before
    // calling this; the handlers must come off the old item, not the new one.
    if (m_SubscribedItem) {
        m_SubscribedItem->OnRefreshStateChange.Remove(this, &MenuModuleWidgetController::OnRefreshStateChange);
        m_SubscribedItem->OnDownloadStateChange.Remove(this, &MenuModuleWidgetController::OnDownloadStateChange);
        m_SubscribedItem->OnError.Remove(this, &MenuModuleWidgetController::OnError);
        m_SubscribedItem.reset();
    }
    if (!on || !DownloadItem) return;
    m_SubscribedItem = DownloadItem;
    DownloadItem->OnRefreshStateChange.Add(this, &MenuModuleWidgetController::OnRefreshStateChange);
    DownloadItem->OnDownloadStateChange.Add(this, &MenuModuleWidgetController::OnDownloadStateChange);
    DownloadItem->OnError.Add(this, &MenuModuleWidgetController::OnError);
}

// [SECTION] Life

void MenuModuleWidgetController::Enable(std::shared_ptr<Widget::IMenuModuleWidgetConfig> config) {
    DownloadItem = config ? config->DownloadItem() : nullptr;
    if (m_PlayButtonWidget) {
        SubscribeWidget(true);
        m_PlayButtonWidget->HideCancelButton();
        m_PlayButtonWidget->EnableInteractions();
        m_PlayButtonWidget->ResetIcon();
    }
    if (DownloadItem) {
        SubscribeItem(true);
        if (DownloadItem->State() != DownloadState::Refreshing) {
            // Set before the request, so that a result reported from within the call finds the
            // flag up and can clear it. If the item is already refreshing, no second request is
            // made and its events are simply awaited.
            IsRefreshing = true;
            DownloadItem->RequestRefresh();
        }
    }
    // Disable keeps the config, which lets OnEnable start again with it after the object has been
    // switched off.
    MenuModuleWidgetConfig = std::move(config);
}

void MenuModuleWidgetController::Disable() {
    if (DownloadItem) {
        // Unsubscribed before the refresh is cancelled, so events raised by the cancelling do not
        // reach this controller.
        SubscribeItem(false);
        if (IsRefreshing) DownloadItem->CancelRefresh();
        IsRefreshing = false;
        // With the item gone, a second Disable, as when OnDestroy follows OnDisable, skips this
        // block.
        DownloadItem.reset();
    }
    if (m_PlayButtonWidget) {
        SubscribeWidget(false);
        m_PlayButtonWidget->DisableInteractions();
        m_PlayButtonWidget->HideCancelButton();
    }
}

void MenuModuleWidgetController::Awake() {
    if (!m_PlayButtonWidget) m_PlayButtonWidget = GetComponent<MenuModuleWidget>();
}

void MenuModuleWidgetController::OnEnable() {
    if (MenuModuleWidgetConfig) Enable(MenuModuleWidgetConfig);
}

void MenuModuleWidgetController::OnDisable() { Disable(); }

void MenuModuleWidgetController::OnDestroy() { Disable(); }

void MenuModuleWidgetController::DoExternalPress() {
    // Goes straight to the handler, past the widget's check that interactions are enabled.
    if (m_PlayButtonWidget) OnMainPressed(m_PlayButtonWidget.get());
}

void MenuModuleWidgetController::SetIconColor(const engine::Color& color) {
    if (m_PlayButtonWidget) m_PlayButtonWidget->SetIconColor(color);
}

void MenuModuleWidgetController::SetAlpha(float alpha) {
    if (m_PlayButtonWidget) m_PlayButtonWidget->SetAlpha(alpha);
}

void MenuModuleWidgetController::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_PlayButtonWidget);
    map.Remap(m_Bouncer);
}

// [SECTION] Presses

void MenuModuleWidgetController::OnMainPressed(MenuModuleWidget* widget) {
    switch (widget->CurrentState()) {
    case WidgetState::Unknown:
    case WidgetState::Download:
        // Bounces even when there is no item to download.
        if (m_Bouncer) m_Bouncer->Bounce();
        if (DownloadItem) DownloadItem->RequestDownload("");
        break;
    case WidgetState::Play: PlayAction.Invoke(); break;
    // Presses while queued, downloading or showing an error are ignored.
    default: break;
    }
}

void MenuModuleWidgetController::OnMainLongPressed(MenuModuleWidget* widget) {
    if (IsDownloading()) widget->ShowCancelButton();
}

void MenuModuleWidgetController::OnCancelPressed(MenuModuleWidget* widget) {
    // The download may have ended while the overlay was open; then it is only hidden. If
    // cancelling already hid it through a state change, the call below does nothing.
    if (DownloadItem && IsDownloading()) DownloadItem->CancelDownload(false);
    widget->HideCancelButton();
}

void MenuModuleWidgetController::OnCancelResigned(MenuModuleWidget* widget) { widget->HideCancelButton(); }

// [SECTION] The download item

void MenuModuleWidgetController::OnRefreshStateChange(IDownloadItem& item) {
    // Cleared first, so that later state changes are no longer held back by OnDownloadStateChange.
    IsRefreshing = false;
    if (item.Error() == DownloadError::None) {
        ShowDownloadState(item.State());
    } else {
        // Only a failed refresh shows the error icon; OnError passes its error on as an event
        // instead.
        ShowError();
        item.ClearError();
    }
}

void MenuModuleWidgetController::OnDownloadStateChange(IDownloadItem& item) {
    const DownloadState state = item.State();
    // Our own refresh is outstanding: its end says where things stand.
    if (state != DownloadState::Refreshing && IsRefreshing) return;
    // Once the item is complete or back to unknown there is nothing left to cancel, so an open
    // overlay is closed.
    if (!IsDownloading() && m_PlayButtonWidget) m_PlayButtonWidget->HideCancelButton();
    ShowDownloadState(state);
}

void MenuModuleWidgetController::OnError(IDownloadItem& item) {
    if (!IsDownloading() && m_PlayButtonWidget) m_PlayButtonWidget->HideCancelButton();
    // Read before ClearError below, so listeners get the error itself.
    const DownloadError error = item.Error();
    // A lost connection comes back by itself: the downloader requeues the download.
    if (error != DownloadError::LostWifi && error != DownloadError::LostInternet) DownloadErrorAction.Invoke(error);
    item.ClearError();
}

void MenuModuleWidgetController::ShowDownloadState(DownloadState state) {
    // A wait begun for an earlier state must not run on into this one; the progress wait would
    // otherwise go on polling each frame.
    StopCoroutine(CoKeyShowDownloadingIconAfterProgress);
    StopCoroutine(CoKeyShowRefreshingIconAfterDelay);
    const bool active = gameObject() && gameObject()->activeInHierarchy();
    switch (state) {
    case DownloadState::Refreshing:
        // The icon stays as it was until the delay has passed, and on an inactive object no wait
        // is started at all.
        if (active) StartCoroutine(CoKeyShowRefreshingIconAfterDelay, ShowRefreshingIconAfterDelay());
        break;
    case DownloadState::Downloading:
        // A download looks queued until its progress passes the threshold; only then does the
        // coroutine bring in the ring.
        ShowDownloadStateIcon(DownloadState::Queued);
        if (active) StartCoroutine(CoKeyShowDownloadingIconAfterProgress, ShowDownloadingIconAfterProgress());
        break;
    default: ShowDownloadStateIcon(state); break;
    }
}

void MenuModuleWidgetController::ShowDownloadStateIcon(DownloadState state) {
    if (!m_PlayButtonWidget) return;
    auto go = m_PlayButtonWidget->gameObject();
    // A hidden widget has nothing to fade from, so it is activated and switched to the icon at
    // once.
    const bool animated = go && go->activeSelf() && go->activeInHierarchy();
    if (!animated && go) go->SetActive(true);
    m_PlayButtonWidget->ShowState(WidgetStateOf(state), animated);
    if (state == DownloadState::Downloading) {
        // The widget stores this function, and a weak pointer keeps it from holding the item
        // alive. After Disable or a change of item the comparison fails and it returns 0, which
        // the ring ignores because it only moves forward.
        std::weak_ptr<IDownloadItem> weak = DownloadItem;
        m_PlayButtonWidget->SetDownloadProgressOperation([this, weak] {
            auto item = weak.lock();
            return item && item == DownloadItem ? item->DownloadProgress() : 0.0f;
        });
    }
}

void MenuModuleWidgetController::ShowError() {
    // A second error restarts the delay, so its icon stays for the full time instead of being
    // hidden by the first one's timer.
    StopCoroutine(CoKeyHideErrorIconAfterDelay);
    StartCoroutine(CoKeyHideErrorIconAfterDelay, HideErrorIconAfterDelay());
    if (!m_PlayButtonWidget) return;
    auto go = m_PlayButtonWidget->gameObject();
    const bool animated = go && go->activeSelf() && go->activeInHierarchy();
    if (!animated && go) go->SetActive(true);
    m_PlayButtonWidget->ShowState(WidgetState::Error, animated);
}

engine::Routine MenuModuleWidgetController::ShowRefreshingIconAfterDelay() {
    co_await engine::WaitForSeconds(m_DownloadRefreshingIconDelay);
    // Checked again after the wait: a refresh that ended in time never shows the queued icon.
    if (DownloadItem && DownloadItem->State() == DownloadState::Refreshing)
        ShowDownloadStateIcon(DownloadState::Queued);
}

engine::Routine MenuModuleWidgetController::ShowDownloadingIconAfterProgress() {
    while (true) {
        // Tested before waiting a frame, so a download already past the threshold needs no extra
        // frame. Progress equal to the threshold does not count. The loop ends only when the icon
        // is shown or the coroutine is stopped.
        if (DownloadItem && DownloadItem->State() == DownloadState::Downloading &&
            DownloadItem->DownloadProgress() > m_DownloadProgressThreshold) {
            ShowDownloadStateIcon(DownloadState::Downloading);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine MenuModuleWidgetController::HideErrorIconAfterDelay() {
    co_await engine::WaitForSeconds(m_DownloadErrorIconDelay);
    // The state is read after the delay, so the icon matches where the item stands now, not where
    // it stood when the error came. After Disable there is no item and the icon is left alone.
    if (DownloadItem) ShowDownloadStateIcon(DownloadItem->State());
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterMenuModuleWidgetController() { engine::TypeRegistry::Register<MenuModuleWidgetController>(); }

} // namespace PipkinBundle::Menu::View
