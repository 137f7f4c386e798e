// Touch areas fitted to interface rectangles.
#include "framework/presentation/Touch/FitTouchAreaToRectTransform.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace VumoTouch {

using engine::Vector3;

// Copies the centre and half size of an interface rectangle into a touch area's Center and
// Extents, going through world space so that the two objects may have different transforms. Reset
// fills in missing references, UpdateTouchAreaBounds does the fitting, and after cloning both
// references go through the clone map.
void FitTouchAreaToRectTransform::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_TouchArea);
    map.Remap(m_RectTransform);
}

void FitTouchAreaToRectTransform::Reset() {
    if (!m_RectTransform) m_RectTransform = GetComponent<engine::RectTransform>();
    if (!m_TouchArea) m_TouchArea = GetComponent<TouchArea>();
    if (!m_RectTransform) engine::Debug::LogWarning("m_RectTransform is not assigned in Inspector.");
    if (!m_TouchArea) engine::Debug::LogWarning("m_TouchArea is not assigned in Inspector.");
}

void FitTouchAreaToRectTransform::UpdateTouchAreaBounds() {
    if (!m_TouchArea) return;
    auto areaTransform = m_TouchArea->transform();
    engine::Rect r = m_RectTransform ? m_RectTransform->rect() : engine::Rect{};
    if (m_RectTransform) {
        // The rectangle's origin need not be its middle: xMin -20 with width 100 puts the centre
        // at x 30.
        Vector3 centre{r.xMin() + r.width / 2.0f, r.yMin() + r.height / 2.0f, 0.0f};
        Vector3 local = areaTransform->InverseTransformPoint(m_RectTransform->TransformPoint(centre));
        m_TouchArea->Center = {local.x, local.y};
    }
    float width = m_RectTransform ? r.width : 0.0f;
    float height = m_RectTransform ? r.height : 0.0f;
    Vector3 half{width / 2.0f, height / 2.0f, 0.0f};
    // The half size is a vector, so scale applies but position does not: a half width of 100 under
    // scale 2 is 200 in the world, and 50 in an area of scale 4.
    Vector3 world = m_RectTransform ? m_RectTransform->TransformVector(half) : half;
    // Drops the depth a tilted rectangle brings in, which could otherwise turn into x or y in the
    // area's space.
    world.z = 0.0f;
    Vector3 local = areaTransform->InverseTransformVector(world);
    m_TouchArea->Extents = {local.x, local.y};
}

} // namespace VumoTouch
