/*
 * Moves the header between two anchored positions as the form's navigation raises its focus
 * actions. Start records the rest position and subscribes, and OnDestroy undoes both the
 * subscriptions and a running move. Collapse and Expand only choose a target, and MoveTo owns the
 * single coroutine that does the moving.
 */
#include "screens/forms/CollapsibleHeader.h"

#include "screens/forms/FormInputNavigation.h"
#include "screens/views/ViewAnimations.h"

#include "engine/ui/RectTransform.h"

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterCollapsibleHeader() { ViewTemplate::RegisterComponent<CollapsibleHeader>(); }

void CollapsibleHeader::Start() {
    m_RectTransform = transform().As<engine::RectTransform>();
    // The rest position is read once here, so Expand returns to this point even if something else
    // has moved the header since.
    if (m_RectTransform) m_InitialPosition = m_RectTransform->anchoredPosition();
    if (m_FormNavigation) {
        m_FormNavigation->FormFocusGainedAction.Add(this, &CollapsibleHeader::Collapse);
        m_FormNavigation->FormFocusLostAction.Add(this, &CollapsibleHeader::Expand);
        m_Subscribed = true;
    }
}

void CollapsibleHeader::OnDestroy() {
    if (m_Subscribed && m_FormNavigation) {
        m_FormNavigation->FormFocusGainedAction.Remove(this, &CollapsibleHeader::Collapse);
        m_FormNavigation->FormFocusLostAction.Remove(this, &CollapsibleHeader::Expand);
    }
    m_Subscribed = false;
    if (m_AnimationRoutine) StopCoroutine(m_AnimationRoutine);
    m_AnimationRoutine = {};
}

void CollapsibleHeader::Collapse() {
    if (!m_RectTransform) return;
    // With a rest position of (0, -20) and a height of 120, the target is (0, 120), a travel of
    // 140.
    MoveTo({m_InitialPosition.x, m_RectTransform->sizeDelta().y});
}

void CollapsibleHeader::Expand() { MoveTo(m_InitialPosition); }

void CollapsibleHeader::MoveTo(engine::Vector2 position) {
    if (m_AnimationRoutine) StopCoroutine(m_AnimationRoutine);
    m_AnimationRoutine = {};
    // The old move is already stopped at this point, so an inactive header stays where that move
    // left it.
    if (!m_RectTransform || !gameObject()->activeInHierarchy()) return;
    m_AnimationRoutine = StartCoroutine(
        StoreEaseUtils::LinearAnchorTransitionRoutine(m_RectTransform, position, m_AnimationDurationSeconds));
}

// A copy has to follow its own form; otherwise Start would subscribe it to the template's
// navigation.
void CollapsibleHeader::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(m_FormNavigation); }

void CollapsibleHeader::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    m_FormNavigation = references.Component<FormInputNavigation>(fields, "m_FormNavigation");
    m_AnimationDurationSeconds = fields.value("m_AnimationDurationSeconds", m_AnimationDurationSeconds);
}

} // namespace VumoStore
