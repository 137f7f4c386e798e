// Overlay and OverlayElement: matching elements to the active type.
#include "framework/presentation/Layout/Overlay.h"

#include "framework/presentation/Layout/OverlayElement.h"

#include "engine/core/GameObject.h"

namespace VumoLayout {

// Compares each overlay element below this object with the active type and activates or
// deactivates it. Inactive children must be included in the search, or an element once hidden
// could not be found and shown again.
void Overlay::OnOverlayTypeChanged() {
    for (auto& element : GetComponentsInChildren<IOverlayElement>(true)) {
        if (element->OverlayType() == m_ActiveOverlay) element->Activate();
        else element->Deactivate();
    }
}

void OverlayElement::Activate() {
    if (auto go = gameObject()) go->SetActive(true);
}

void OverlayElement::Deactivate() {
    if (auto go = gameObject()) go->SetActive(false);
}

} // namespace VumoLayout
