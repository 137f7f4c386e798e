/*
 * Finds the overlay's button and label, fills in the label and routes clicks to the two events.
 * OnEnable and OnDisable belong together: the first saves the touch dispatcher's setting, the
 * second gives it back.
 */
#include "menu/widget/CancelButton.h"

#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/core/TypeOf.h"

namespace PipkinBundle::Menu::View::Widget {

void CancelButton::Awake() {
    if (!m_CancelButton) m_CancelButton = GetComponentInChildren<engine::Button>(true);
    if (!m_Text) m_Text = GetComponentInChildren<engine::Text>(true);
}

void CancelButton::OnEnable() {
    if (m_CancelButton) {
        // Removing first keeps a single registration, so one click raises OnPressed once.
        m_CancelButton->onClick().RemoveListener(this, &CancelButton::OnButtonClicked);
        m_CancelButton->onClick().AddListener(this, &CancelButton::OnButtonClicked);
    }
    if (auto dispatcher = VumoTouch::TouchDispatcher::ExistingInstance()) {
        // Read before switching off; the other way round would save false and leave touch input
        // off after OnDisable.
        m_WasTouchDispatcherEnabled = dispatcher->enabled();
        dispatcher->SetEnabled(false);
    }
    if (m_LocalizedStringReference && m_Text)
        m_Text->SetText(m_LocalizedStringReference->GetString(CancelTextKey, CancelTextDefault));
}

void CancelButton::OnDisable() {
    // This also drops listeners that other code added to the button.
    if (m_CancelButton) m_CancelButton->onClick().RemoveAllListeners();
    if (auto dispatcher = VumoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->SetEnabled(m_WasTouchDispatcherEnabled);
}

void CancelButton::OnPointerClick(engine::PointerEventData&) { OnResigned.Invoke(this); }

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterCancelButton() { engine::TypeRegistry::Register<CancelButton>(); }

} // namespace PipkinBundle::Menu::View::Widget
