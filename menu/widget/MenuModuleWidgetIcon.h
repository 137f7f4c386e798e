// The play widget's icons and the transition between them.
//
// MenuModuleWidgetIcon: one per icon object. It fades, scales and tints its icon while the icon
// appears, stays and disappears. Alpha requests gather during a frame and the lowest one is
// applied once, after every update of the frame, so a fade and the transition asking for
// different values never flicker. The transition's own steps within a frame replace each other
// (its last word counts): an icon reset to 0 and shown at once within one frame ends at 1, not
// at the 0 it passed through.
//
// MenuModuleWidgetTransition: on the widget root, shows one icon at a time. The current icon
// fades out before the next fades in; requests that come while a change runs wait, and only the
// latest of them is carried out.
#pragma once

#include "menu/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <functional>

namespace PipkinBundle::Menu::View::Widget {

class MENU_API MenuModuleWidgetIcon : public engine::Component {
public:
    engine::Ref<engine::Transform> m_ScaleTransform;
    bool m_HasAppearingScale = false;
    bool m_HasDisappearingScale = false;
    bool m_HasBouncingScale = false;
    float m_MinScale = 1;
    float m_MaxScale = 1.2f;
    engine::Ref<engine::MeshRenderer> m_ColoredBackground;
    std::function<void(float)> SetAlphaFunc;

    engine::Color BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const engine::Color& color);
    void SetAlpha(float alpha);
    // The transition's request for this frame; replaces its earlier one of the same frame.
    void SetTransitionAlpha(float alpha);
    bool DoesAlphaNeedApply() const { return m_DoesAlphaNeedApply || m_TransitionAlphaPending; }
    // The alpha applied last (for a look from outside).
    float AppliedAlpha() const { return m_AppliedAlpha; }
    void ResetIcon();

    void OnIconWillAppear();
    void OnIconAppearingUpdate(float p);
    void OnIconDidAppear();
    void OnIconVisibleUpdate(float p);
    void OnIconWillDisappear();
    void OnIconDisappearingUpdate(float p);
    void OnIconDidDisappear();

    // Without a scale transform it scales its own; a child named "Disc" is its coloured
    // background when none is given.
    void Awake() override;
    void LateUpdate() override;

private:
    void SetColoredBackgroundColor(const engine::Color& color);
    engine::Color BackgroundMaterialColor() const;
    void Bump(float q);

    engine::Color m_BackgroundColor{1, 1, 1, 1};
    engine::Color m_PreviousBackgroundColor{1, 1, 1, 1};
    engine::Color m_TintColor{1, 1, 1, 1};
    float m_AlphaToApply = 0;
    bool m_DoesAlphaNeedApply = false;
    float m_TransitionAlpha = 0;
    bool m_TransitionAlphaPending = false;
    float m_AppliedAlpha = 0;
};

class MENU_API MenuModuleWidgetTransition : public engine::Component {
public:
    enum class DisplayState { Visible = 0, Appearing = 1, Disappearing = 2, Hidden = 3 };
    static constexpr const char* CoKeyAppearing = "Appearing";
    static constexpr const char* CoKeyDisappearing = "Disappearing";
    static constexpr const char* CoKeyVisibleLoop = "VisibleLoop";

    float m_AppearingDurationInSeconds = 0.65f;
    float m_DisappearingDurationInSeconds = 0.65f;
    float m_VisibleLoopDurationInSeconds = 4;

    DisplayState State() const { return m_State; }
    const engine::Ref<MenuModuleWidgetIcon>& CurrentIcon() const { return m_CurrentIcon; }

    void TransitionToIcon(const engine::Ref<MenuModuleWidgetIcon>& icon, bool isAnimated);
    void ResetTransition();

    void OnDestroy() override;

protected:
    virtual void IconAppearingUpdate(float p);
    virtual void IconDisappearingUpdate(float p);
    virtual void IconVisibleUpdate(float p);
    virtual void IconWillAppear();
    virtual void IconDidAppear();
    virtual void IconWillDisappear();
    virtual void IconDidDisappear();

private:
    void StartNextTransition();
    void FinishTransition();
    void ShowCurrentIcon(bool animated);
    void HideCurrentIcon(bool animated);
    void StopAll();
    engine::Routine Timed(int run, float duration, bool appearing);
    engine::Routine VisibleLoop(int run);

    DisplayState m_State = DisplayState::Hidden;
    bool m_AnimateNextTransition = false;
    engine::Ref<MenuModuleWidgetIcon> m_CurrentIcon;
    engine::Ref<MenuModuleWidgetIcon> m_NextIcon;
    bool m_HasNext = false; // a request is waiting (its icon may be empty)
    int m_TimedRun = 0, m_LoopRun = 0;
};

} // namespace PipkinBundle::Menu::View::Widget
