// Button: clicks and submits.
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    m_OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    if (!IsActive() || !IsInteractable()) return;
    // Show the pressed look for one fade, then whatever the state is.
    DoStateTransition(SelectionState::Pressed, false);
    StartCoroutine(FinishSubmit());
}

Routine Button::FinishSubmit() {
    co_await WaitForSecondsRealtime(colors().fadeDuration);
    DoStateTransition(currentSelectionState(), false);
}

} // namespace engine
