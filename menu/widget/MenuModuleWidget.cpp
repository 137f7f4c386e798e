/*
 * Switches the state icons and turns the signals of the child buttons into the widget's own
 * events. Awake fills in the icon objects, Start subscribes to the touch button, and the cancel
 * overlay is subscribed to only while it is shown. Presses pass through two gates: the main
 * button's need interactions to be enabled, the overlay's need it to be showing. What a press
 * means is left to the listener, which answers by calling ShowState, ShowCancelButton or
 * HideCancelButton.
 */
#include "menu/widget/MenuModuleWidget.h"

#include "menu/widget/CancelButton.h"
#include "menu/widget/DownloadIndicators.h"
#include "menu/widget/MenuModuleButton.h"
#include "menu/widget/MenuModuleWidgetIcon.h"

#include "engine/core/TypeOf.h"

namespace PipkinBundle::Menu::View {

engine::Ref<engine::GameObject> MenuModuleWidget::IconOf(State state) const {
    switch (state) {
    case State::Queued: return m_QueuedIcon;
    case State::Downloading: return m_DownloadingIcon;
    case State::Play: return m_PlayIcon;
    case State::Error: return m_ErrorIcon;
    case State::Removal: return m_RemovalIcon;
    // Unknown shares the download icon.
    default: return m_DownloadIcon;
    }
}

engine::Ref<Widget::MenuModuleWidgetIcon> MenuModuleWidget::IconComponent(const engine::Ref<engine::GameObject>& icon) {
    return icon ? icon->GetComponent<Widget::MenuModuleWidgetIcon>() : nullptr;
}

// One icon object with the component is enough to send all states through the transition, even a
// state whose own icon lacks it; the transition is then handed null.
bool MenuModuleWidget::UsesTransition() const {
    for (const auto& icon : {m_PlayIcon, m_DownloadIcon, m_QueuedIcon, m_DownloadingIcon, m_ErrorIcon, m_RemovalIcon})
        if (IconComponent(icon)) return true;
    return false;
}

Widget::MenuModuleWidgetTransition* MenuModuleWidget::Transition() {
    if (!m_MenuModuleWidgetTransition) {
        m_MenuModuleWidgetTransition = GetComponent<Widget::MenuModuleWidgetTransition>();
        if (!m_MenuModuleWidgetTransition)
            m_MenuModuleWidgetTransition = gameObject()->AddComponent<Widget::MenuModuleWidgetTransition>();
    }
    return m_MenuModuleWidgetTransition.get();
}

Widget::MenuModuleButton* MenuModuleWidget::MainButton() {
    if (!m_MenuModuleButton) m_MenuModuleButton = GetComponentInChildren<Widget::MenuModuleButton>(true);
    return m_MenuModuleButton.get();
}

Widget::CancelButton* MenuModuleWidget::CancelOverlay() {
    if (!m_CancelOverlay) {
        // The search starts under the given cancel object, so an overlay there wins over another
        // elsewhere among the children. Inactive objects count, since the overlay is normally
        // hidden when it is looked up.
        if (m_CancelButton) m_CancelOverlay = m_CancelButton->GetComponentInChildren<Widget::CancelButton>(true);
        if (!m_CancelOverlay) m_CancelOverlay = GetComponentInChildren<Widget::CancelButton>(true);
    }
    return m_CancelOverlay.get();
}

void MenuModuleWidget::Awake() {
    const std::pair<engine::Ref<engine::GameObject>*, const char*> named[] = {
        {&m_PlayIcon, "PlayIcon"},        {&m_DownloadIcon, "DownloadIcon"},
        {&m_QueuedIcon, "QueuedIcon"},    {&m_DownloadingIcon, "DownloadingIcon"},
        {&m_ErrorIcon, "ErrorIcon"},      {&m_RemovalIcon, "RemovalIcon"},
        {&m_CancelButton, "CancelButton"}};
    for (const auto& [slot, name] : named) {
        // A reference that is already set is kept. Otherwise the first direct child of that name
        // is taken, active or not; a deeper object with the same name is passed over.
        if (*slot) continue;
        for (const auto& child : GetComponentsInChildren<engine::Transform>(true))
            if (child->gameObject()->name() == name && child->parent() == transform()) {
                *slot = child->gameObject();
                break;
            }
    }
}

void MenuModuleWidget::Start() {
    if (auto* button = MainButton(); button && !m_ButtonSubscribed) {
        button->OnPressed.Add(this, &MenuModuleWidget::OnMainPressed);
        button->OnLongPressed.Add(this, &MenuModuleWidget::OnMainLongPressed);
        m_ButtonSubscribed = true;
    }
}

void MenuModuleWidget::OnDestroy() {
    // Uses the stored reference rather than MainButton(), so that no child lookup starts during
    // destruction.
    if (m_ButtonSubscribed && m_MenuModuleButton) {
        m_MenuModuleButton->OnPressed.Remove(this, &MenuModuleWidget::OnMainPressed);
        m_MenuModuleButton->OnLongPressed.Remove(this, &MenuModuleWidget::OnMainLongPressed);
    }
    m_ButtonSubscribed = false;
    SubscribeCancel(false);
}

void MenuModuleWidget::ShowState(State state, bool isAnimated) {
    m_CurrentState = state;
    m_Shown = true;
    m_Animated = isAnimated;
    const auto shown = IconOf(state);
    // Asking this first means that showing plain icons never makes Transition() add a component to
    // the object.
    if (UsesTransition()) {
        Transition()->TransitionToIcon(IconComponent(shown), isAnimated);
        return;
    }
    for (const auto& icon : {m_PlayIcon, m_DownloadIcon, m_QueuedIcon, m_DownloadingIcon, m_ErrorIcon, m_RemovalIcon})
        if (icon) icon->SetActive(icon == shown);
}

void MenuModuleWidget::ResetIcon() {
    // Only the display is cleared: CurrentState() still returns the last state, and IsIconShown()
    // tells that nothing is visible.
    m_Shown = false;
    if (UsesTransition()) {
        Transition()->ResetTransition();
        return;
    }
    for (const auto& icon : {m_PlayIcon, m_DownloadIcon, m_QueuedIcon, m_DownloadingIcon, m_ErrorIcon, m_RemovalIcon})
        if (icon) icon->SetActive(false);
}

void MenuModuleWidget::EnableInteractions() {
    m_Interactive = true;
    if (auto* button = MainButton()) button->EnableInteractions();
}

void MenuModuleWidget::DisableInteractions() {
    m_Interactive = false;
    if (auto* button = MainButton()) button->DisableInteractions();
}

void MenuModuleWidget::InterruptLongPress() {
    if (auto* button = MainButton()) button->InterruptLongPress();
}

void MenuModuleWidget::SubscribeCancel(bool on) {
    // The old handlers come off before any are added, so repeated calls with true still leave one
    // of each. The stored overlay is used here because it is the one they were added to.
    if (m_CancelSubscribed && m_CancelOverlay) {
        m_CancelOverlay->OnPressed.Remove(this, &MenuModuleWidget::OnCancelPressed);
        m_CancelOverlay->OnResigned.Remove(this, &MenuModuleWidget::OnCancelResigned);
    }
    m_CancelSubscribed = false;
    if (!on) return;
    if (auto* overlay = CancelOverlay()) {
        overlay->OnPressed.Add(this, &MenuModuleWidget::OnCancelPressed);
        overlay->OnResigned.Add(this, &MenuModuleWidget::OnCancelResigned);
        m_CancelSubscribed = true;
    }
}

void MenuModuleWidget::ShowCancelButton() {
    // Showing twice does nothing the second time, so the overlay is not activated or subscribed to
    // again.
    if (m_CancelShown) return;
    m_CancelShown = true;
    if (m_CancelButton) m_CancelButton->SetActive(true);
    SubscribeCancel(true);
}

void MenuModuleWidget::HideCancelButton() {
    if (!m_CancelShown) return;
    // With the flag cleared first, a press or dismissal reported while the overlay is closing is
    // ignored by PressCancelButton and ResignCancelButton. A repeated call ends at the check
    // above, so callers may hide without asking whether it is shown.
    m_CancelShown = false;
    SubscribeCancel(false);
    if (m_CancelButton) m_CancelButton->SetActive(false);
}

void MenuModuleWidget::SetDownloadProgressOperation(std::function<float()> progress) {
    m_Progress = std::move(progress);
    if (auto bar = GetComponentInChildren<Widget::DownloadRadialProgressBar>(true)) {
        bar->UpdateProgressImpl = m_Progress;
        // The ring never moves back by itself, so without this a new download would start from the
        // fill of the last one.
        bar->ResetProgress();
    }
}

void MenuModuleWidget::SetIconColor(const engine::Color& color) {
    m_Color = color;
    // The error and removal icons are left out and keep their own background colours; SetAlpha, in
    // contrast, reaches all six.
    for (const auto& icon : {m_PlayIcon, m_DownloadIcon, m_QueuedIcon, m_DownloadingIcon})
        if (auto component = IconComponent(icon)) component->SetBackgroundColor(color);
}

void MenuModuleWidget::SetAlpha(float alpha) {
    m_Alpha = alpha;
    for (const auto& icon : {m_PlayIcon, m_DownloadIcon, m_QueuedIcon, m_DownloadingIcon, m_ErrorIcon, m_RemovalIcon})
        if (auto component = IconComponent(icon)) component->SetAlpha(alpha);
}

void MenuModuleWidget::PressMainButton() {
    // Interactions start disabled, so presses are dropped until EnableInteractions has been
    // called.
    if (m_Interactive) OnMenuModuleWidgetMainButtonPressed.Invoke(this);
}
void MenuModuleWidget::LongPressMainButton() {
    if (m_Interactive) OnMenuModuleWidgetMainButtonLongPressed.Invoke(this);
}
void MenuModuleWidget::PressCancelButton() {
    // Depends on the overlay alone: a cancel still gets through while the main button's
    // interactions are disabled.
    if (m_CancelShown) OnMenuModuleWidgetCancelButtonPressed.Invoke(this);
}
void MenuModuleWidget::ResignCancelButton() {
    if (m_CancelShown) OnMenuModuleWidgetCancelButtonResigned.Invoke(this);
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterMenuModuleWidget() { engine::TypeRegistry::Register<MenuModuleWidget>(); }

} // namespace PipkinBundle::Menu::View
