// MenuModuleWidget: the play widget's root. It holds one icon object per state and shows the one
// asked for, forwards the presses of its buttons as its own events, and passes colour, alpha and
// the download progress on. Icons switch at once here; their fades and pulses belong to the
// icons' own components.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <functional>

namespace PipkinBundle::Menu::View {

class MenuModuleWidget : public engine::Component {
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
    void EnableInteractions() { m_Interactive = true; }
    void DisableInteractions() { m_Interactive = false; }
    void ShowCancelButton();
    void HideCancelButton();
    void SetDownloadProgressOperation(std::function<float()> progress) { m_Progress = std::move(progress); }
    void SetIconColor(const engine::Color& color) { m_Color = color; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }

    // What the buttons report (the touch button's press and hold, the cancel overlay).
    void PressMainButton();
    void LongPressMainButton();
    void PressCancelButton();
    void ResignCancelButton();

private:
    engine::Ref<engine::GameObject> IconOf(State state) const;

    State m_CurrentState = State::Unknown;
    bool m_Shown = false, m_Animated = false, m_Interactive = false, m_CancelShown = false;
    float m_Alpha = 1;
    engine::Color m_Color{1, 1, 1, 1};
    std::function<float()> m_Progress;
};

} // namespace PipkinBundle::Menu::View
