// MenuModuleWidget: the play widget's root. It holds one icon object per state and shows the one
// asked for, forwards the presses of its touch button and cancel overlay as its own events, and
// passes colour, alpha and the download progress on. Icon objects that carry a
// MenuModuleWidgetIcon change through the widget's transition (one fades out, the next fades in);
// plain icon objects switch at once.
#pragma once

#include "menu/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <functional>

namespace PipkinBundle::Menu::View::Widget {
class CancelButton;
class MenuModuleButton;
class MenuModuleWidgetIcon;
class MenuModuleWidgetTransition;
} // namespace PipkinBundle::Menu::View::Widget

namespace PipkinBundle::Menu::View {

class MENU_API MenuModuleWidget : public engine::Component {
public:
    enum class State { Unknown, Download, Queued, Downloading, Play, Error, Removal };
    using MenuModuleWidgetEvent = engine::Event<MenuModuleWidget*>;

    MenuModuleWidgetEvent OnMenuModuleWidgetMainButtonPressed;
    MenuModuleWidgetEvent OnMenuModuleWidgetMainButtonLongPressed;
    MenuModuleWidgetEvent OnMenuModuleWidgetCancelButtonPressed;
    MenuModuleWidgetEvent OnMenuModuleWidgetCancelButtonResigned;

    engine::Ref<engine::GameObject> m_PlayIcon, m_DownloadIcon, m_QueuedIcon, m_DownloadingIcon, m_ErrorIcon,
        m_RemovalIcon;
    engine::Ref<engine::GameObject> m_CancelButton;

    State CurrentState() const { return m_CurrentState; }
    // No icon is shown until a state is.
    bool IsIconShown() const { return m_Shown; }
    bool IsAnimated() const { return m_Animated; }
    bool InteractionsEnabled() const { return m_Interactive; }
    bool IsCancelButtonShown() const { return m_CancelShown; }
    float Alpha() const { return m_Alpha; }
    engine::Color IconColor() const { return m_Color; }
    const std::function<float()>& DownloadProgressOperation() const { return m_Progress; }

    void ShowState(State state, bool isAnimated);
    void ResetIcon();
    void EnableInteractions();
    void DisableInteractions();
    void InterruptLongPress();
    void ShowCancelButton();
    void HideCancelButton();
    void SetDownloadProgressOperation(std::function<float()> progress);
    void SetIconColor(const engine::Color& color);
    void SetAlpha(float alpha);

    // The parts found on first use: the transition on this object (added when missing), the
    // touch button and the cancel overlay among the children.
    Widget::MenuModuleWidgetTransition* Transition();
    Widget::MenuModuleButton* MainButton();
    Widget::CancelButton* CancelOverlay();

    // Icon objects and the cancel overlay not given are found among the children by name
    // ("PlayIcon", "DownloadIcon", "QueuedIcon", "DownloadingIcon", "ErrorIcon", "RemovalIcon",
    // "CancelButton").
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // What the buttons report (the touch button's press and hold, the cancel overlay).
    void PressMainButton();
    void LongPressMainButton();
    void PressCancelButton();
    void ResignCancelButton();

private:
    engine::Ref<engine::GameObject> IconOf(State state) const;
    static engine::Ref<Widget::MenuModuleWidgetIcon> IconComponent(const engine::Ref<engine::GameObject>& icon);
    bool UsesTransition() const;
    void SubscribeCancel(bool on);
    void OnMainPressed(Widget::MenuModuleButton*) { PressMainButton(); }
    void OnMainLongPressed(Widget::MenuModuleButton*) { LongPressMainButton(); }
    void OnCancelPressed(Widget::CancelButton*) { PressCancelButton(); }
    void OnCancelResigned(Widget::CancelButton*) { ResignCancelButton(); }

    engine::Ref<Widget::MenuModuleWidgetTransition> m_MenuModuleWidgetTransition;
    engine::Ref<Widget::MenuModuleButton> m_MenuModuleButton;
    engine::Ref<Widget::CancelButton> m_CancelOverlay;
    bool m_ButtonSubscribed = false, m_CancelSubscribed = false;

    State m_CurrentState = State::Unknown;
    bool m_Shown = false, m_Animated = false, m_Interactive = false, m_CancelShown = false;
    float m_Alpha = 1;
    engine::Color m_Color{1, 1, 1, 1};
    std::function<float()> m_Progress;
};

} // namespace PipkinBundle::Menu::View
