// DepthGroup: placing elements along z.
#include "framework/core/Utils/Objects/DepthGroup.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace VumoUtils {

// Keeps a list of elements in order of addition and gives each a z from the one before it. Adding
// takes the element out of its old group, places it at Front, and then parents it if the group is
// a container; removing undoes this and may re-space the rest. Group and element point at each
// other, so both sides are updated together. Depth changes made here go through SetElementDepth,
// which raises an event.
engine::Ref<engine::Transform> DepthGroup::OwnTransform() {
    if (!m_Transform) m_Transform = transform();
    return m_Transform;
}

float DepthGroup::Back() { return OwnTransform()->position().z; }

// Measured from the last element added, not from the smallest z. With Back at 10 and Spacing 1,
// the first element goes to 10, the next to 9, then 8.
float DepthGroup::Front() {
    IDepthGroupElement* last = LastElement();
    return last ? GetElementDepth(last) - Spacing : Back();
}

void DepthGroup::AddElement(IDepthGroupElement* element) {
    if (!element) return;
    // Must come before Front is read: an element added again to this group would otherwise be
    // placed in front of itself.
    if (VumoUtils::DepthGroup* current = element->DepthGroup()) current->RemoveElement(element);
    const float front = Front();
    m_Elements.push_back(element);
    element->SetDepthGroup(this);
    SetElementDepth(element, front);
    ParentElement(element);
    OnAddElement.Invoke(this, element);
}

void DepthGroup::RemoveElement(IDepthGroupElement* element) {
    auto it = std::find(m_Elements.begin(), m_Elements.end(), element);
    if (it == m_Elements.end()) return;
    DeparentElement(element);
    m_Elements.erase(std::find(m_Elements.begin(), m_Elements.end(), element));
    element->SetDepthGroup(nullptr);
    // Done before the event, so listeners see the final depths. Removing the middle of 10, 9, 8
    // moves the last one to 9.
    if (CompactOnRemove) CompactElements();
    OnRemoveElement.Invoke(this, element);
}

void DepthGroup::SetElementDepth(IDepthGroupElement* element, float depth) {
    auto t = element->Transform();
    const engine::Vector3 p = t->position();
    t->SetPosition(engine::Vector3(p.x, p.y, depth));
    OnSetElementDepth.Invoke(this, element);
}

float DepthGroup::GetElementDepth(IDepthGroupElement* element) const { return element->Transform()->position().z; }

void DepthGroup::CompactElements() {
    float depth = Back();
    // Walks a copy, because SetElementDepth raises an event whose listeners may change the list.
    for (IDepthGroupElement* e : std::vector<IDepthGroupElement*>(m_Elements)) {
        SetElementDepth(e, depth);
        depth -= Spacing;
    }
}

void DepthGroup::ParentElement(IDepthGroupElement* element) {
    if (IsElementContainer) element->Transform()->SetParent(OwnTransform(), true);
}

void DepthGroup::DeparentElement(IDepthGroupElement* element) {
    if (!IsElementContainer) return;
    auto t = element->Transform();
    // Only an element still under the group moves up to the group's parent; one that was given
    // another parent meanwhile stays there.
    if (t->parent() == OwnTransform()) t->SetParent(OwnTransform()->parent(), true);
}

// Clears the back pointers, so that an element destroyed later does not call RemoveElement on a
// group that is gone.
void DepthGroup::OnDestroy() {
    for (IDepthGroupElement* e : m_Elements)
        if (e->DepthGroup() == this) e->SetDepthGroup(nullptr);
    m_Elements.clear();
}

} // namespace VumoUtils
