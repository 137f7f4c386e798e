// PointerEventData and BaseEventData: the few members with behaviour.
#include "engine/ui/PointerEventData.h"

#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// Forwards selection to the event system and looks up cameras through the raycasters that made the
// hits. Without an event system the selection reads empty and setting it does nothing; without a
// module the camera is null.
Ref<GameObject> BaseEventData::selectedObject() const {
    return m_EventSystem ? m_EventSystem->currentSelectedGameObject() : Ref<GameObject>();
}

void BaseEventData::SetSelectedObject(const Ref<GameObject>& go) {
    if (m_EventSystem) m_EventSystem->SetSelectedGameObject(go, this);
}

void PointerEventData::SetPointerPress(const Ref<GameObject>& go) {
    // IsNull must agree too, so a reference that compares equal but differs in nullness is still
    // stored.
    if (go == m_PointerPress && go.IsNull() == m_PointerPress.IsNull()) return;
    m_LastPress = m_PointerPress;
    m_PointerPress = go;
}

Camera* PointerEventData::enterEventCamera() const {
    return m_CurrentRaycast.module ? m_CurrentRaycast.module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    return m_PressRaycast.module ? m_PressRaycast.module->eventCamera() : nullptr;
}

} // namespace engine
