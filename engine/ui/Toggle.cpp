// Toggle: flipping, group membership and the check graphic's fade.
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// Keeps an on/off state in step with an optional group, a graphic that fades with it, and
// listeners. Clicks and submit go through InternalToggle to the state change in Set, which
// consults the group before it starts the fade and calls listeners. The toggle is registered with
// its group only while active, so enabling, disabling and destruction each update that
// registration.
Toggle::~Toggle() {
    if (m_Group) m_Group->UnregisterToggle(this);
}

void Toggle::SetGraphic(const Ref<Graphic>& g) {
    m_Graphic = g;
    PlayEffect(true);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    SetToggleGroup(group, true);
    PlayEffect(true);
}

void Toggle::SetToggleGroup(const Ref<ToggleGroup>& newGroup, bool setMemberValue) {
    if (m_Group) m_Group->UnregisterToggle(this);
    // Disabling passes a null group with this flag off, so the toggle is unregistered but m_Group
    // is kept for OnEnable to register with again.
    if (setMemberValue) m_Group = newGroup;
    if (newGroup && IsActive()) newGroup->RegisterToggle(this);
    if (newGroup && m_IsOn && IsActive()) newGroup->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (m_IsOn == value) return;
    m_IsOn = value;
    if (m_Group && m_Group->isActiveAndEnabled() && IsActive()) {
        // In a group that may not be all off, the last toggle on stays on.
        if (m_IsOn || (!m_Group->AnyTogglesOn() && !m_Group->allowSwitchOff())) {
            m_IsOn = true;
            m_Group->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(m_ToggleTransition == ToggleTransition::None);
    // Sends the final state, so a switch-off the group refused reports true.
    if (sendCallback) m_OnValueChanged.Invoke(m_IsOn);
}

void Toggle::PlayEffect(bool instant) {
    if (!m_Graphic) return;
    m_Graphic->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::Start() { PlayEffect(true); }

void Toggle::OnAfterInstantiate(const CloneMap& map) {
    Selectable::OnAfterInstantiate(map);
    map.Remap(m_Graphic);
    map.Remap(m_Group);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetToggleGroup(m_Group, false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    // Runs before the base class disables, and leaves m_Group itself untouched.
    SetToggleGroup(nullptr, false);
    Selectable::OnDisable();
}

} // namespace engine
