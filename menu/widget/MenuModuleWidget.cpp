#include "menu/widget/MenuModuleWidget.h"

#include "engine/core/TypeOf.h"

namespace PipkinBundle::Menu::View {

engine::Ref<engine::GameObject> MenuModuleWidget::IconOf(State state) const {
    switch (state) {
    case State::Queued: return m_QueuedIcon;
    case State::Downloading: return m_DownloadingIcon;
    case State::Play: return m_PlayIcon;
    case State::Error: return m_ErrorIcon;
    case State::Removal: return m_RemovalIcon;
    default: return m_DownloadIcon;
    }
}

void MenuModuleWidget::ShowState(State state, bool isAnimated) {
    m_CurrentState = state;
    m_Shown = true;
    m_Animated = isAnimated;
    const auto shown = IconOf(state);
    for (const auto& icon : {m_PlayIcon, m_DownloadIcon, m_QueuedIcon, m_DownloadingIcon, m_ErrorIcon, m_RemovalIcon})
        if (icon) icon->SetActive(icon == shown);
}

void MenuModuleWidget::ResetIcon() {
    m_Shown = false;
    for (const auto& icon : {m_PlayIcon, m_DownloadIcon, m_QueuedIcon, m_DownloadingIcon, m_ErrorIcon, m_RemovalIcon})
        if (icon) icon->SetActive(false);
}

void MenuModuleWidget::ShowCancelButton() {
    m_CancelShown = true;
    if (m_CancelButton) m_CancelButton->SetActive(true);
}

void MenuModuleWidget::HideCancelButton() {
    m_CancelShown = false;
    if (m_CancelButton) m_CancelButton->SetActive(false);
}

void MenuModuleWidget::PressMainButton() {
    if (m_Interactive) OnMenuModuleWidgetMainButtonPressed.Invoke(this);
}
void MenuModuleWidget::LongPressMainButton() {
    if (m_Interactive) OnMenuModuleWidgetMainButtonLongPressed.Invoke(this);
}
void MenuModuleWidget::PressCancelButton() {
    if (m_CancelShown) OnMenuModuleWidgetCancelButtonPressed.Invoke(this);
}
void MenuModuleWidget::ResignCancelButton() {
    if (m_CancelShown) OnMenuModuleWidgetCancelButtonResigned.Invoke(this);
}

namespace {
[[maybe_unused]] const bool s_Registered = (engine::TypeRegistry::Register<MenuModuleWidget>(), true);
}

} // namespace PipkinBundle::Menu::View
