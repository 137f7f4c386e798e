// LayoutElement: authored sizes; every change queues the surrounding layout.
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/Change.h"

namespace engine {

using ui_internal::Change;

// Keeps the authored sizes and asks for a new layout when one changes. A setter passes its field
// and the new value to Change and calls SetDirty only on a true result, so setting the same value
// again need not cost a layout pass. SetDirty does nothing while the component is inactive, which
// is why OnEnable marks again.
void LayoutElement::SetIgnoreLayout(bool v) {
    if (Change(m_IgnoreLayout, v)) SetDirty();
}
void LayoutElement::SetMinWidth(float v) {
    if (Change(m_MinWidth, v)) SetDirty();
}
void LayoutElement::SetMinHeight(float v) {
    if (Change(m_MinHeight, v)) SetDirty();
}
void LayoutElement::SetPreferredWidth(float v) {
    if (Change(m_PreferredWidth, v)) SetDirty();
}
void LayoutElement::SetPreferredHeight(float v) {
    if (Change(m_PreferredHeight, v)) SetDirty();
}
void LayoutElement::SetFlexibleWidth(float v) {
    if (Change(m_FlexibleWidth, v)) SetDirty();
}
void LayoutElement::SetFlexibleHeight(float v) {
    if (Change(m_FlexibleHeight, v)) SetDirty();
}
void LayoutElement::SetLayoutPriority(int v) {
    if (Change(m_LayoutPriority, v)) SetDirty();
}

void LayoutElement::OnEnable() { SetDirty(); }
// Marks directly, since SetDirty's IsActive test could drop the request while the component is
// being switched off.
void LayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransformPtr()); }
void LayoutElement::OnTransformParentChanged() { SetDirty(); }

void LayoutElement::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransformPtr());
}

} // namespace engine
