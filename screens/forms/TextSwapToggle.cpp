/*
 * Listens to the Toggle on its own object and swaps the two texts on each change.
 */
#include "screens/forms/TextSwapToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace VumoStore {

void TextSwapToggle::Awake() {
    m_Toggle = GetComponent<engine::Toggle>();
    // The texts are not switched here; they keep their authored state until the first change.
    if (m_Toggle) m_Toggle->onValueChanged().AddListener(this, &TextSwapToggle::OnToggleChanged);
}

void TextSwapToggle::OnToggleChanged(bool isOn) {
    if (m_OnTextGraphic) m_OnTextGraphic->gameObject()->SetActive(isOn);
    if (m_OffTextGraphic) m_OffTextGraphic->gameObject()->SetActive(!isOn);
    // Runs last, so the callback finds the texts already swapped.
    if (OnValueChangedAction) OnValueChangedAction(this);
}

void TextSwapToggle::OnDestroy() {
    if (m_Toggle) m_Toggle->onValueChanged().RemoveListener(this, &TextSwapToggle::OnToggleChanged);
    OnValueChangedAction = nullptr;
}

} // namespace VumoStore
