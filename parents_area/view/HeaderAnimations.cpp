/*
 * Moves the header and the tabs frame by frame with coroutines, and turns scroll positions into
 * requests for a header state. A run starts in AbstractParentsAreaAnimation; the subclass's
 * coroutine works out a progress each frame and writes it into layout elements, rectangles and
 * canvas groups. Both header animations read their values from the HeaderAnimationBaseComponent on
 * their own object. The scroll watcher knows nothing of them and only calls the two actions its
 * owner sets. Template fields fill the references, cloning remaps them, and Start hooks up the
 * listeners, so the references have to be in place by then.
 */
#include "parents_area/view/HeaderAnimations.h"

#include "parents_area/view/LayoutDirection.h"

#include "screens/widgets/ScrollRectObserver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VumoParentsArea {

// One handle per component, so a second run never writes the same values alongside the first.
// Collapse and expansion are separate components with separate handles: starting one does not stop
// the other, which is left to the caller.
void AbstractParentsAreaAnimation::RunAnimation() {
    if (m_Routine) StopCoroutine(m_Routine);
    m_Routine = StartCoroutine(RunAnimationImpl());
}

// A stopped coroutine does not reach its closing step either, so the exact end values are not
// written.
void AbstractParentsAreaAnimation::StopAnimation() {
    if (m_Routine) StopCoroutine(m_Routine);
    m_Routine = {};
}

// Entries that are not a pair of numbers are skipped, and the rest keep their authored order: [[0,
// 0], ["x", 1], [1, 1]] gives two keys. A missing field, a non-array or a list with no usable
// entry gives nullopt, so callers test for one case only. They differ in what follows: the header
// then does not animate, while a tab slides evenly.
std::optional<engine::AnimationCurve> ReadCurve(const nlohmann::json& fields, const char* name) {
    auto it = fields.find(name);
    if (it == fields.end() || !it->is_array()) return std::nullopt;
    std::vector<engine::Keyframe> keys;
    for (const auto& key : *it)
        if (key.is_array() && key.size() == 2 && key[0].is_number() && key[1].is_number())
            keys.push_back({key[0].get<float>(), key[1].get<float>()});
    if (keys.empty()) return std::nullopt;
    return engine::AnimationCurve(std::move(keys), engine::CurveInterpolation::Smooth);
}

// [SECTION] Header -----------------------------------------------------------------------------------

void HeaderAnimationBaseComponent::ApplyTemplateFields(const nlohmann::json& fields,
                                                       const VumoStore::TemplateReferences& references) {
    // The member's present value is the fallback, so a field left out of the template keeps the
    // default from the class.
    auto number = [&](const char* key, float& value) { value = fields.value(key, value); };
    number("m_AnimationLength", m_AnimationLength);
    m_AnimationCurve = ReadCurve(fields, "m_AnimationCurve");
    m_PseudoHeaderLayoutElement = references.Component<engine::LayoutElement>(fields, "m_PseudoHeaderLayoutElement");
    m_HeaderContainerRectTransform =
        references.Component<engine::RectTransform>(fields, "m_HeaderContainerRectTransform");
    number("m_HeaderExpandHeight", m_HeaderExpandHeight);
    number("m_HeaderCollapseHeight", m_HeaderCollapseHeight);
    m_TopSpaceLayoutElement = references.Component<engine::LayoutElement>(fields, "m_TopSpaceLayoutElement");
    number("m_TopSpaceHeaderExpandHeight", m_TopSpaceHeaderExpandHeight);
    number("m_TopSpaceHeaderCollapseHeight", m_TopSpaceHeaderCollapseHeight);
    m_BottomSpaceLayoutElement = references.Component<engine::LayoutElement>(fields, "m_BottomSpaceLayoutElement");
    number("m_BottomSpaceHeaderExpandHeight", m_BottomSpaceHeaderExpandHeight);
    number("m_BottomSpaceHeaderCollapseHeight", m_BottomSpaceHeaderCollapseHeight);
    m_TitleLayoutElement = references.Component<engine::LayoutElement>(fields, "m_TitleLayoutElement");
    number("m_TitleSpaceHeaderExpandHeight", m_TitleSpaceHeaderExpandHeight);
    number("m_TitleSpaceHeaderCollapseHeight", m_TitleSpaceHeaderCollapseHeight);
    m_TitleCanvasGroup = references.Component<engine::CanvasGroup>(fields, "m_TitleCanvasGroup");
    m_TitleRectTransform = references.Component<engine::RectTransform>(fields, "m_TitleRectTransform");
    number("m_TitleExpandAnchoredYPosition", m_TitleExpandAnchoredYPosition);
    number("m_TitleCollapseAnchoredYPosition", m_TitleCollapseAnchoredYPosition);
}

// Points the references at the clone's own objects; otherwise the clone would drive those it was
// copied from. A reference added to ApplyTemplateFields needs its line here too.
void HeaderAnimationBaseComponent::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_PseudoHeaderLayoutElement);
    map.Remap(m_HeaderContainerRectTransform);
    map.Remap(m_TopSpaceLayoutElement);
    map.Remap(m_BottomSpaceLayoutElement);
    map.Remap(m_TitleLayoutElement);
    map.Remap(m_TitleCanvasGroup);
    map.Remap(m_TitleRectTransform);
}

// The flag records that the lookup took place, not that it succeeded, so a failed search is not
// repeated each time. A base component added after the first call is therefore not found.
engine::Ref<HeaderAnimationBaseComponent> HeaderAnimation::Base() {
    if (!m_BaseLooked) {
        m_BaseLooked = true;
        m_Base = gameObject()->GetComponent<HeaderAnimationBaseComponent>();
    }
    return m_Base;
}

// Each target is optional and skipped when null. The clamp keeps a curve that overshoots 0..1 from
// pushing heights and alpha beyond their authored ends.
void HeaderAnimation::Apply(float t) {
    auto base = Base();
    if (!base) return;
    const float c = std::clamp(t, 0.0f, 1.0f);
    // Collapsing goes from the expanded values to the collapsed ones; expanding the other way.
    auto lerp = [&](float expanded, float collapsed) {
        // With 150 expanded, 125 collapsed and c = 0.4, collapsing gives 150 + 0.4 * (125 - 150) =
        // 140, and expanding gives 125 + 0.4 * (150 - 125) = 135.
        const float from = m_Collapse ? expanded : collapsed, to = m_Collapse ? collapsed : expanded;
        return from + c * (to - from);
    };
    const float header = lerp(base->m_HeaderExpandHeight, base->m_HeaderCollapseHeight);
    // The same height goes to the layout element and to the container's rectangle, so the space
    // reserved in the layout and the header's own size stay in step.
    if (base->m_PseudoHeaderLayoutElement) base->m_PseudoHeaderLayoutElement->SetPreferredHeight(header);
    if (auto rect = base->m_HeaderContainerRectTransform)
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, header);
    if (base->m_TopSpaceLayoutElement)
        base->m_TopSpaceLayoutElement->SetPreferredHeight(
            lerp(base->m_TopSpaceHeaderExpandHeight, base->m_TopSpaceHeaderCollapseHeight));
    if (base->m_BottomSpaceLayoutElement)
        base->m_BottomSpaceLayoutElement->SetPreferredHeight(
            lerp(base->m_BottomSpaceHeaderExpandHeight, base->m_BottomSpaceHeaderCollapseHeight));
    if (base->m_TitleLayoutElement)
        base->m_TitleLayoutElement->SetPreferredHeight(
            lerp(base->m_TitleSpaceHeaderExpandHeight, base->m_TitleSpaceHeaderCollapseHeight));
    if (base->m_TitleCanvasGroup) base->m_TitleCanvasGroup->SetAlpha(m_Collapse ? 1 - c : c);
    // Only y is animated; x is read back and written unchanged.
    if (auto title = base->m_TitleRectTransform)
        title->SetAnchoredPosition({title->anchoredPosition().x, lerp(base->m_TitleExpandAnchoredYPosition,
                                                                      base->m_TitleCollapseAnchoredYPosition)});
}

engine::Routine HeaderAnimation::RunAnimationImpl() {
    auto base = Base();
    // A zero length would divide by zero below. Ending here writes nothing at all, so the header
    // stays as it is and does not jump to its end values.
    if (!base || !base->m_AnimationCurve || base->m_AnimationLength == 0) co_return;
    const float length = base->m_AnimationLength;
    float elapsed = 0;
    // The start values are applied before the first wait. With a length of 0.25 and frames of 0.1
    // s, the curve is read at 0, 0.4 and 0.8; elapsed then reaches 0.3 and the loop ends short of
    // 1.
    while (elapsed < length) {
        Apply(base->m_AnimationCurve->Evaluate(elapsed / length));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The end values exactly, whatever the curve gives at its end.
    Apply(1);
}

// [SECTION] Tab slide -------------------------------------------------------------------------------

engine::Routine TabViewElementAnimation::RunAnimationImpl() {
    auto rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) co_return;
    // Taken once only: a run stopped halfway leaves the tab off its place, and reading the
    // position again would make that spot the new resting place.
    if (!m_EndTaken) {
        m_EndTaken = true;
        m_EndXPosition = rect->anchoredPosition().x;
    }
    auto mark = gameObject()->GetComponent<LayoutDirectionMark>();
    // With a resting x of 0 and the offset of 150, the slide starts at 150, or at -150 when the
    // mark says right to left. An object without a mark counts as left to right.
    const float initial = m_EndXPosition + (mark && mark->m_RightToLeft ? -1.0f : 1.0f) * m_XOffsetStartingPosition;
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
    float elapsed = 0;
    // A zero length skips the loop, and with it the division, and the tab goes straight to its
    // resting place, fully opaque.
    while (elapsed < m_AnimationLength) {
        const float t = elapsed / m_AnimationLength;
        // One progress drives both place and fade: halfway from 150 to 0 the tab stands at 75 with
        // alpha 0.5.
        const float c = std::clamp(m_AnimationCurve ? m_AnimationCurve->Evaluate(t) : t, 0.0f, 1.0f);
        rect->SetAnchoredPosition({initial + c * (m_EndXPosition - initial), 0});
        if (m_CanvasGroup) m_CanvasGroup->SetAlpha(c);
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    rect->SetAnchoredPosition({m_EndXPosition, rect->anchoredPosition().y});
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1);
}

void TabViewElementAnimation::ApplyTemplateFields(const nlohmann::json& fields,
                                                  const VumoStore::TemplateReferences& references) {
    m_AnimationLength = fields.value("m_AnimationLength", m_AnimationLength);
    m_AnimationCurve = ReadCurve(fields, "m_AnimationCurve");
    m_XOffsetStartingPosition = fields.value("m_XOffsetStartingPosition", m_XOffsetStartingPosition);
    m_CanvasGroup = references.Component<engine::CanvasGroup>(fields, "m_CanvasGroup");
}

void TabViewElementAnimation::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(m_CanvasGroup); }

// [SECTION] Scroll watching --------------------------------------------------------------------------

engine::Ref<engine::ScrollRect> TabScrollRectComponent::ScrollRect() const {
    return gameObject()->GetComponent<engine::ScrollRect>();
}

void TabScrollRectComponent::Start() {
    IsDragging = false;
    // Half the height difference: (150 - 125) * 0.5 = 12.5. It is worked out once, so the owner
    // has to set both heights before Start runs.
    HeaderAnimationDraggingThreshold = (HeaderExpandHeight - HeaderCollapseHeight) * 0.5f;
    if (!m_ScrollRectObserver) m_ScrollRectObserver = gameObject()->GetComponent<VumoStore::ScrollRectObserver>();
    if (!m_ScrollRectObserver) return;
    // Weak: the observer lives on this object and must not keep it.
    engine::WeakRef<TabScrollRectComponent> weak(gameObject()->GetComponent<TabScrollRectComponent>());
    m_ScrollRectObserver->BeginDragAction = [weak] {
        if (auto self = weak.Lock()) self->OnScrollRectDragStart();
    };
    m_ScrollRectObserver->EndDragAction = [weak] {
        if (auto self = weak.Lock()) self->OnScrollRectDragEnd();
    };
}

// Undoes the hooks from Start and from the first drag. The value listener was added with a plain
// this pointer, so the scroll rect must not hold it beyond this object's life.
void TabScrollRectComponent::OnDestroy() {
    if (m_ScrollRectObserver) {
        m_ScrollRectObserver->BeginDragAction = nullptr;
        m_ScrollRectObserver->EndDragAction = nullptr;
    }
    if (auto scroll = ScrollRect(); scroll && m_WatchingValue)
        scroll->onValueChanged().RemoveListener(this, &TabScrollRectComponent::OnScrollValueChanged);
    m_WatchingValue = false;
}

void TabScrollRectComponent::OnScrollRectDragStart() {
    IsDragging = true;
    if (auto scroll = ScrollRect()) {
        // Removing before adding keeps a single registration however many drags follow. It is left
        // in place when the drag ends, because the glide afterwards is watched through the same
        // listener.
        scroll->onValueChanged().RemoveListener(this, &TabScrollRectComponent::OnScrollValueChanged);
        scroll->onValueChanged().AddListener(this, &TabScrollRectComponent::OnScrollValueChanged);
        m_WatchingValue = true;
    }
}

void TabScrollRectComponent::OnScrollRectDragEnd() {
    // Cleared first, so that value changes from here on take the gliding branch of
    // OnScrollValueChanged.
    IsDragging = false;
    OnHeaderStateChange();
}

// A normalized position of 1 is the top; the limit just under it absorbs rounding. No state is
// remembered here, so a long drag asks for the same state again and again, and the actions have to
// cope with repeats.
void TabScrollRectComponent::OnHeaderStateChange() {
    auto scroll = ScrollRect();
    if (!scroll) return;
    if (scroll->verticalNormalizedPosition() >= m_ScrollContentNormalizedTop) {
        if (ExpandHeaderAction) ExpandHeaderAction();
    } else if (CollapseHeaderAction) {
        CollapseHeaderAction();
    }
}

void TabScrollRectComponent::OnScrollValueChanged(engine::Vector2) {
    auto scroll = ScrollRect();
    if (!scroll) return;
    if (IsDragging) {
        auto content = scroll->content();
        // How far the content has been moved, in either direction: with a threshold of 12.5, 10
        // asks for nothing, while 20 and -20 both do. Without content the value is 0 and nothing
        // is asked.
        const float y = content ? content->offsetMax().y : 0;
        if (y > HeaderAnimationDraggingThreshold || y < -HeaderAnimationDraggingThreshold) OnHeaderStateChange();
        return;
    }
    // Below the top a glide changes nothing, since the end of the drag has already asked for the
    // state that applies there.
    if (scroll->verticalNormalizedPosition() < m_ScrollContentNormalizedTop) return;
    const float v = scroll->velocity().y;
    // The bound is the smallest positive float, so in effect only a speed of exactly zero counts
    // as standing still.
    if (std::abs(v) <= std::numeric_limits<float>::denorm_min()) {
        OnHeaderStateChange();
    } else if (v < 0) {
        // Gliding on past the top: settle exactly there.
        scroll->SetNormalizedPosition({scroll->horizontalNormalizedPosition(), 1});
        // Without this the remaining speed would carry the content on from the place just set.
        scroll->SetVelocity({0, 0});
        OnHeaderStateChange();
    }
}

void TabScrollRectComponent::ApplyTemplateFields(const nlohmann::json& fields,
                                                 const VumoStore::TemplateReferences& references) {
    m_ScrollContentNormalizedTop = fields.value("m_ScrollContentNormalizedTop", m_ScrollContentNormalizedTop);
    auto content = references.Component<engine::RectTransform>(fields, "m_Content");
    auto viewport = references.Component<engine::RectTransform>(fields, "m_Viewport");
    // Without content no scroll view is set up. Below, existing components are reused and only
    // absent ones added, so a node may bring its own.
    if (!content) return;
    auto scroll = gameObject()->GetComponent<engine::ScrollRect>();
    if (!scroll) scroll = gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    if (viewport && !viewport->gameObject()->GetComponent<engine::RectMask2D>())
        viewport->gameObject()->AddComponent<engine::RectMask2D>();
    m_ScrollRectObserver = gameObject()->GetComponent<VumoStore::ScrollRectObserver>();
    if (!m_ScrollRectObserver) m_ScrollRectObserver = gameObject()->AddComponent<VumoStore::ScrollRectObserver>();
}

void TabScrollRectComponent::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(m_ScrollRectObserver); }

// [SECTION] Dropdown blocker -------------------------------------------------------------------------

void DropdownBlockerComponent::OnPointerDown(engine::PointerEventData&) {
    if (CloseDropdownAction) CloseDropdownAction();
}

// [SECTION] Dropdown rows and toggles ----------------------------------------------------------------

void DropdownListOptionComponent::ApplyTemplateFields(const nlohmann::json& fields,
                                                      const VumoStore::TemplateReferences& references) {
    m_Text = references.Component<engine::Text>(fields, "m_Text");
    // The underline is a whole node, not a component, so it is looked up by its path; a missing or
    // non-string field leaves it unset.
    if (auto path = fields.find("m_Underline"); path != fields.end() && path->is_string())
        m_Underline = references.Node(*path);
    m_Button = references.Component<engine::Button>(fields, "m_Button");
}

void DropdownListOptionComponent::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_Text);
    map.Remap(m_Underline);
    map.Remap(m_Button);
}

void ToggleComponent::Start() {
    if (!m_Button) return;
    // Drops every listener added to the button at run time before this point, so others must add
    // theirs after Start.
    m_Button->onClick().RemoveAllListeners();
    m_Button->onClick().AddListener(this, &ToggleComponent::OnToggleClickAction);
}

// A tap does not change the check mark; the owner decides on the new state and shows it through
// SetState.
void ToggleComponent::OnToggleClickAction() {
    if (ClickAction) ClickAction();
}

void ToggleComponent::SetState(bool state) {
    if (m_CheckMark) m_CheckMark->SetActive(state);
}

void ToggleComponent::ApplyTemplateFields(const nlohmann::json& fields,
                                          const VumoStore::TemplateReferences& references) {
    if (auto path = fields.find("m_CheckMark"); path != fields.end() && path->is_string())
        m_CheckMark = references.Node(*path);
    m_Button = references.Component<engine::Button>(fields, "m_Button");
}

void ToggleComponent::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_CheckMark);
    map.Remap(m_Button);
}

namespace {
using VumoStore::ViewTemplate;
} // namespace

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterHeaderAnimations() {
    // The chain stops at the first registration that returns false, and the types after it are
    // then not registered.
    ViewTemplate::RegisterComponent<HeaderAnimationBaseComponent>() &&
        ViewTemplate::RegisterComponent<HeaderCollapseAnimation>() &&
        ViewTemplate::RegisterComponent<HeaderExpandAnimation>() &&
        ViewTemplate::RegisterComponent<TabViewElementAnimation>() &&
        ViewTemplate::RegisterComponent<TabScrollRectComponent>() &&
        ViewTemplate::RegisterComponent<DropdownBlockerComponent>() &&
        ViewTemplate::RegisterComponent<DropdownListOptionComponent>() &&
        ViewTemplate::RegisterComponent<ToggleComponent>();
}

} // namespace VumoParentsArea
