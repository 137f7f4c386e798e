/*
 * Keeps two flags, whether the light is on and whether the ghost is in it, and asks the ghost to
 * check itself in frames where both hold. The on flag is changed directly or through one named
 * timer, which each switching method stops first, so the latest call wins.
 */
#include "games/ghost_house/victims/VictimLight.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/ghost/Ghost.h"

#include "engine/core/GameObject.h"

namespace Wispen {

void VictimLightAnimatorContainer::Activate() {
    StopCoroutine("ActivateAfterSeconds");
    m_ActiveTrigger = true;
}

void VictimLightAnimatorContainer::Inactivate() {
    // Without this, a timer left from InactivateForSeconds would turn the light back on.
    StopCoroutine("ActivateAfterSeconds");
    m_ActiveTrigger = false;
}

void VictimLightAnimatorContainer::InactivateForSeconds(float inactiveTime) {
    m_ActiveTrigger = false;
    // Restarts the time: 5 seconds asked at 0 and again at 3 end at 8, not at 5.
    StopCoroutine("ActivateAfterSeconds");
    StartCoroutine("ActivateAfterSeconds", ActivateAfterSeconds(inactiveTime));
}

engine::Routine VictimLightAnimatorContainer::ActivateAfterSeconds(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    m_ActiveTrigger = true;
}

void VictimLightAnimatorContainer::OnEnable() {
    myTransform = transform().get();
    // The overlap is worked out afresh by the next Update. The on flag is left as it was.
    m_ContainsGhost = false;
}

void VictimLightAnimatorContainer::UpdateContact() {
    CBArea* own = GetCBAreaOptional(lightAreaName);
    CBArea* other = ghost ? GetCBAreaForTransform(ghostAreaName, ghost->transform().get()) : nullptr;
    // A missing area, a missing ghost or an inactive one counts as no contact.
    m_ContainsGhost = own && other && ghost->gameObject()->activeInHierarchy() && own->Overlaps(*other);
}

void VictimLightAnimatorContainer::Update() {
    if (m_FirstFrame) {
        ghost = GhostContainer::instance;
        m_FirstFrame = false;
    }
    // Follows the current ghost when the instance is replaced or goes away, before UpdateContact
    // uses the pointer.
    if (ghost != GhostContainer::instance) ghost = GhostContainer::instance;
    UpdateContact();
    if (m_ContainsGhost && m_ActiveTrigger && ghost) ghost->CheckVisibleWhenSpotted();
}

} // namespace Wispen
