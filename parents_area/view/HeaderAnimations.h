// The parents area's header and tab motion, and small widgets of its rows. When a parent scrolls
// a tab's content down, the header collapses to a lower height while its title fades out and
// moves; back at the top it expands again. TabScrollRectComponent watches a tab's scroll view
// and asks for either; the view keeps the header's state and runs one animation per change.
// DropdownBlockerComponent closes an open dropdown when a pointer goes down anywhere outside it.
#pragma once

#include "parents_area/Export.h"

#include "screens/core/ViewTemplate.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"

#include <functional>
#include <optional>

namespace engine {
class Button;
class CanvasGroup;
class Text;
class LayoutElement;
class RectTransform;
class ScrollRect;
} // namespace engine

namespace VumoStore {
class ScrollRectObserver;
}

namespace VumoParentsArea {

class IParentsAreaAnimation {
public:
    virtual ~IParentsAreaAnimation() = default;
    virtual void RunAnimation() = 0;
    virtual void StopAnimation() = 0;
};

class PARENTS_AREA_API AbstractParentsAreaAnimation : public engine::Component, public IParentsAreaAnimation {
public:
    // Stops a run still going and starts a new one from its own start values.
    void RunAnimation() override;
    // Stops the run; the values reached stay.
    void StopAnimation() override;
    bool IsRunning() const { return m_Routine.IsRunning(); }

protected:
    virtual engine::Routine RunAnimationImpl() = 0;

private:
    engine::Coroutine m_Routine;
};

// Reads an authored curve: "m_AnimationCurve": [[time, value], ...] (eased through its keys).
std::optional<engine::AnimationCurve> ReadCurve(const nlohmann::json& fields, const char* name);

// The authored values of the header's two animations.
class PARENTS_AREA_API HeaderAnimationBaseComponent : public engine::Component, public VumoStore::ITemplateFields {
public:
    float m_AnimationLength = 0.25f;
    std::optional<engine::AnimationCurve> m_AnimationCurve;
    engine::Ref<engine::LayoutElement> m_PseudoHeaderLayoutElement;
    engine::Ref<engine::RectTransform> m_HeaderContainerRectTransform;
    float m_HeaderExpandHeight = 150;
    float m_HeaderCollapseHeight = 125;
    engine::Ref<engine::LayoutElement> m_TopSpaceLayoutElement;
    float m_TopSpaceHeaderExpandHeight = 0, m_TopSpaceHeaderCollapseHeight = 0;
    engine::Ref<engine::LayoutElement> m_BottomSpaceLayoutElement;
    float m_BottomSpaceHeaderExpandHeight = 0, m_BottomSpaceHeaderCollapseHeight = 0;
    engine::Ref<engine::LayoutElement> m_TitleLayoutElement;
    float m_TitleSpaceHeaderExpandHeight = 0, m_TitleSpaceHeaderCollapseHeight = 0;
    engine::Ref<engine::CanvasGroup> m_TitleCanvasGroup;
    engine::Ref<engine::RectTransform> m_TitleRectTransform;
    float m_TitleExpandAnchoredYPosition = 0, m_TitleCollapseAnchoredYPosition = 0;

    float HeaderExpandHeight() const { return m_HeaderExpandHeight; }
    float HeaderCollapseHeight() const { return m_HeaderCollapseHeight; }

    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

// Collapse and expansion: each takes its values from the base component on its own object.
class PARENTS_AREA_API HeaderAnimation : public AbstractParentsAreaAnimation {
public:
    // Applies progress t (clamped to 0..1) from the start values towards the end values.
    void Apply(float t);
    engine::Ref<HeaderAnimationBaseComponent> Base();

protected:
    explicit HeaderAnimation(bool collapse) : m_Collapse(collapse) {}
    engine::Routine RunAnimationImpl() override;

private:
    bool m_Collapse;
    engine::Ref<HeaderAnimationBaseComponent> m_Base;
    bool m_BaseLooked = false;
};

class PARENTS_AREA_API HeaderCollapseAnimation : public HeaderAnimation {
public:
    HeaderCollapseAnimation() : HeaderAnimation(true) {}
};

class PARENTS_AREA_API HeaderExpandAnimation : public HeaderAnimation {
public:
    HeaderExpandAnimation() : HeaderAnimation(false) {}
};

// Sits on a tab: each activation slides the tab in from m_XOffsetStartingPosition units to the
// side a line starts from (the right, or the left in a right-to-left language) while it fades in.
// Without an authored curve the slide runs at an even pace.
class TabViewElementAnimation : public AbstractParentsAreaAnimation, public VumoStore::ITemplateFields {
public:
    float m_AnimationLength = 0.25f;
    std::optional<engine::AnimationCurve> m_AnimationCurve;
    float m_XOffsetStartingPosition = 150;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;

    // The tab's resting place, taken from its layout at the first run.
    float EndXPosition() const { return m_EndXPosition; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

protected:
    engine::Routine RunAnimationImpl() override;

private:
    bool m_EndTaken = false;
    float m_EndXPosition = 0;
};

// Sits on a tab's scroll view. While a drag moves the content past half the difference of the
// header's two heights, and again when a drag ends, it asks for the header state the position
// calls for: expanded at the top, collapsed below it. After a release it keeps watching, so the
// content gliding back to the top expands the header too.
//
// In a template, "m_Content" and "m_Viewport" name the scroll view's content and viewport; the
// object gets its vertical scroll rect, the viewport's mask and the drag observer here.
class PARENTS_AREA_API TabScrollRectComponent : public engine::Component, public VumoStore::ITemplateFields {
public:
    engine::Ref<VumoStore::ScrollRectObserver> m_ScrollRectObserver;
    float m_ScrollContentNormalizedTop = 0.9999f;
    engine::Action ExpandHeaderAction;
    engine::Action CollapseHeaderAction;
    float HeaderExpandHeight = 150;
    float HeaderCollapseHeight = 125;
    bool IsDragging = false;
    float HeaderAnimationDraggingThreshold = 0;

    engine::Ref<engine::ScrollRect> ScrollRect() const;
    void Start() override;
    void OnDestroy() override;
    void OnScrollRectDragStart();
    void OnScrollRectDragEnd();
    void OnHeaderStateChange();
    void OnScrollValueChanged(engine::Vector2 position);

    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    bool m_WatchingValue = false;
};

// Covers the screen while a dropdown is open; a pointer going down on it closes the dropdown.
class DropdownBlockerComponent : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Action CloseDropdownAction;
    void OnPointerDown(engine::PointerEventData& eventData) override;
};

// One row of a dropdown's list: its text, the line under it and its button.
class DropdownListOptionComponent : public engine::Component, public VumoStore::ITemplateFields {
public:
    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::GameObject> m_Underline;
    engine::Ref<engine::Button> m_Button;
    const engine::Ref<engine::Text>& Text() const { return m_Text; }
    const engine::Ref<engine::GameObject>& Underline() const { return m_Underline; }
    const engine::Ref<engine::Button>& Button() const { return m_Button; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

// A toggle switch: its check mark shows the state, and a tap on its button runs ClickAction.
class PARENTS_AREA_API ToggleComponent : public engine::Component, public VumoStore::ITemplateFields {
public:
    engine::Ref<engine::GameObject> m_CheckMark;
    engine::Ref<engine::Button> m_Button;
    engine::Action ClickAction;
    void Start() override;
    void OnToggleClickAction();
    void SetState(bool state);
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

} // namespace VumoParentsArea
