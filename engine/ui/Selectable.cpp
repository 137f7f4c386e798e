// Selectable: state tracking and its transitions.
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace engine {

namespace {
// Tracks the pointer, press and selection flags of a control and shows the resulting state on its
// target graphic. Event handlers set a flag and call EvaluateAndTransitionToSelectionState, which
// picks one state and hands it to DoStateTransition for a colour fade or a sprite swap. A
// process-wide list holds plain, non-owning pointers to controls: OnEnable adds one, OnDisable and
// the destructor take it out. The answer of the canvas groups is cached, and refreshed on
// enabling, on a group change and on a change of parent.
std::vector<Selectable*>& AllSelectables() {
    static std::vector<Selectable*> v;
    return v;
}
} // namespace

Selectable::Selectable() = default;

// Copies the settings only: the pointer, press and selection flags and the cached group answer
// start at their defaults, and the copy joins the list in its own OnEnable.
Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other), m_Interactable(other.m_Interactable), m_Transition(other.m_Transition),
      m_Colors(other.m_Colors), m_SpriteState(other.m_SpriteState), m_Navigation(other.m_Navigation),
      m_TargetGraphic(other.m_TargetGraphic) {}

Selectable::~Selectable() {
    // A raw pointer left in the list would dangle; erasing one that OnDisable already removed does
    // nothing.
    auto& v = AllSelectables();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// A reference to the live list: enabling or disabling a control while iterating over it can
// invalidate the iterators.
const std::vector<Selectable*>& Selectable::allSelectablesArray() { return AllSelectables(); }

void Selectable::SetInteractable(bool v) {
    if (v == m_Interactable) return;
    m_Interactable = v;
    if (!v) {
        if (EventSystem* es = EventSystem::currentOrNull()) {
            // A control that can no longer be used gives up the selection. m_Interactable is
            // already false, so a state evaluated on the way is Disabled.
            if (es->currentSelectedGameObject() && es->currentSelectedGameObject().get() == gameObjectPtr())
                es->SetSelectedGameObject(nullptr);
        }
    }
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const { return m_GroupsAllowInteraction && m_Interactable; }

void Selectable::SetTransition(Transition t) {
    if (t == m_Transition) return;
    m_Transition = t;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& c) {
    if (c == m_Colors) return;
    m_Colors = c;
    EvaluateAndTransitionToSelectionState();
}

// SpriteState has no operator==, so unlike SetColors this applies the state again on each call.
void Selectable::SetSpriteState(const SpriteState& s) {
    m_SpriteState = s;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(const Ref<Graphic>& g) {
    m_TargetGraphic = g;
    EvaluateAndTransitionToSelectionState();
}

Ref<Image> Selectable::image() const { return m_TargetGraphic.As<Image>(); }

// The order of the tests is the priority: a selected control under the pointer shows Selected, not
// Highlighted, and while pressed it shows Pressed.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_IsPointerDown) return SelectionState::Pressed;
    if (m_HasSelection) return SelectionState::Selected;
    if (m_IsPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::currentOrNull();
    // Keeps a selection change that is still running from starting another one.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!IsActive()) return;
    DoStateTransition(currentSelectionState(), false);
}

void Selectable::StartColorTween(const Color& target, bool instant) {
    if (!m_TargetGraphic) return;
    m_TargetGraphic->CrossFadeColor(target, instant ? 0.0f : m_Colors.fadeDuration, true, true);
}

void Selectable::DoSpriteSwap(const Ref<Sprite>& s) {
    if (auto img = image()) img->SetOverrideSprite(s);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!gameObjectPtr() || !gameObjectPtr()->activeInHierarchy()) return;
    Color tint;
    Ref<Sprite> sprite;
    switch (state) {
    // Normal sets no sprite, so a swap passes null as the override.
    case SelectionState::Normal: tint = m_Colors.normalColor; break;
    case SelectionState::Highlighted:
        tint = m_Colors.highlightedColor;
        sprite = m_SpriteState.highlightedSprite;
        break;
    case SelectionState::Pressed:
        tint = m_Colors.pressedColor;
        sprite = m_SpriteState.pressedSprite;
        break;
    case SelectionState::Selected:
        tint = m_Colors.selectedColor;
        sprite = m_SpriteState.selectedSprite;
        break;
    case SelectionState::Disabled:
        tint = m_Colors.disabledColor;
        sprite = m_SpriteState.disabledSprite;
        break;
    }
    switch (m_Transition) {
    case Transition::ColorTint: StartColorTween(tint * m_Colors.colorMultiplier, instant); break;
    case Transition::SpriteSwap: DoSpriteSwap(sprite); break;
    default: break;
    }
}

// Calls the tween and the swap directly, since DoStateTransition returns early once the object is
// inactive in the hierarchy.
void Selectable::InstantClearState() {
    m_IsPointerInside = false;
    m_IsPointerDown = false;
    m_HasSelection = false;
    switch (m_Transition) {
    case Transition::ColorTint: StartColorTween(Color::white(), true); break;
    case Transition::SpriteSwap: DoSpriteSwap(nullptr); break;
    default: break;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    // With navigation mode None a press does not take the selection, yet it still shows as
    // pressed.
    if (IsInteractable() && m_Navigation.mode != Navigation::Mode::None) {
        if (EventSystem* es = eventData.eventSystem() ? eventData.eventSystem() : EventSystem::currentOrNull())
            es->SetSelectedGameObject(gameObject(), &eventData);
    }
    // Set even when not interactable: Disabled outranks Pressed in the state, and the left release
    // clears the flag.
    m_IsPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    m_IsPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_IsPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_IsPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    m_HasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    m_HasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    auto& v = AllSelectables();
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
    m_GroupsAllowInteraction = CanvasGroup::GroupsAllowInteraction(gameObjectPtr());
    if (EventSystem* es = EventSystem::currentOrNull()) {
        auto sel = es->currentSelectedGameObject();
        // OnDisable cleared this flag, so the event system is asked whether the object is selected
        // now.
        m_HasSelection = sel && sel.get() == gameObjectPtr();
    }
    m_IsPointerDown = false;
    // Instant, so a control that appears has its look at once, without a fade.
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
    auto& v = AllSelectables();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    InstantClearState();
}

void Selectable::OnCanvasGroupChanged() {
    bool allow = CanvasGroup::GroupsAllowInteraction(gameObjectPtr());
    // Groups can change without altering the answer; the state is applied again only when it
    // flips.
    if (allow == m_GroupsAllowInteraction) return;
    m_GroupsAllowInteraction = allow;
    EvaluateAndTransitionToSelectionState();
}

// A new parent can put other canvas groups above the control.
void Selectable::OnTransformParentChanged() { OnCanvasGroupChanged(); }

void Selectable::OnAfterInstantiate(const CloneMap& map) { map.Remap(m_TargetGraphic); }

} // namespace engine
