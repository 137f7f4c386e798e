// UIButton: the corner button several hosted games put on a canvas (home, camera and the like).
// It anchors itself in a corner by relative numbers, so it keeps its size in proportion to the
// shorter screen side on any device, reacts at once on press (not on release) with a short
// bounce and a click sound, and calls its click action. It lays itself out again when the screen
// turns (both sides change). CustomUIElement is its base; UIManager and ReplacementReference are
// markers the authored scenes carry.
#pragma once

#include "hosting/Export.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace PipkinApp::UI {

class CustomUIElement : public engine::Component {
public:
    virtual void Relayout() {}
};

class HOSTING_API UIManager : public engine::Component {};

class ReplacementReference : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_ReplacedBy;
};

class HOSTING_API UIButton : public CustomUIElement, public engine::IPointerDownHandler {
public:
    enum class Corner { TopRight = 0, TopLeft = 1, BottomRight = 2, BottomLeft = 3 };
    enum class Orientation { Landscape = 0, Portrait = 1 };
    static constexpr float ResolutionRecalculateThreshold = 0.1f;

    Corner m_Corner = Corner::TopLeft;
    engine::Ref<engine::Image> m_IconImage;
    engine::Ref<engine::Image> m_BackgroundImage;
    engine::Color m_BackgroundColor{1, 1, 1, 1};
    engine::Color m_IconColor{1, 1, 1, 1};
    float m_AnimDuration = 0.2f;
    // Each half of the bounce eases along it (0..1 to 0..1); ease in and out by default.
    std::function<float(float)> m_AnimationCurve = [](float t) { return t * t * (3.0f - 2.0f * t); };
    engine::Ref<engine::AudioClip> m_ClickAudio;
    int m_OrderX = 0;
    int m_OrderY = 0;
    float m_RelativeSize = 10;   // percent of the shorter screen side
    float m_RelativePadding = 2; // percent of the shorter screen side
    engine::Event<> m_OnClick;
    engine::Ref<engine::GameObject> m_Replaces;
    engine::Ref<engine::RectTransform> m_IconRectTransform;
    engine::Ref<engine::RectTransform> m_BackgroundRectTransform;
    engine::Ref<engine::RectTransform> m_HighlightRectTransform;

    UIButton() = default;
    UIButton(const UIButton& other);

    const engine::Color& IconColor() const { return m_IconColor; }
    void SetIconColor(const engine::Color& c);
    const engine::Color& BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const engine::Color& c);
    void SetClickable(bool clickable) { m_CanClick = clickable; }
    bool IsInAnimation() const { return m_IsInAnim; }
    float AspectRatio() const { return m_AspectRatio; }
    float PercentileOfRelevantSide() const { return m_PercentileOfRelevantSide; }
    Orientation CurrentOrientation() const { return m_Orientation; }

    void Relayout() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    // What a press does (the pointer-down's action).
    void Press();

    void Start() override;
    void Update() override;

private:
    bool IsSetUp();
    void ApplyColors();
    void ComputeScreenDimensions();
    void AlignAndResize();
    engine::Routine Bounce();

    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Ref<engine::Canvas> m_Canvas;
    float m_AspectRatio = 1;
    float m_PercentileOfRelevantSide = 0;
    Orientation m_Orientation = Orientation::Landscape;
    engine::Vector2 m_Resolution{0, 0};
    bool m_ShouldPrintWarning = true;
    bool m_CanClick = true;
    bool m_IsInAnim = false;
};

} // namespace PipkinApp::UI
