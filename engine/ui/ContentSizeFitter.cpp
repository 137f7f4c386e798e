// ContentSizeFitter: self sizing from the object's layout answers.
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/Change.h"

namespace engine {

using ui_internal::Change;

// Asks for a new layout only when the mode really changes, so setting the same value again costs
// no rebuild.
void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    if (Change(m_HorizontalFit, m)) SetDirty();
}
void ContentSizeFitter::SetVerticalFit(FitMode m) {
    if (Change(m_VerticalFit, m)) SetDirty();
}

// An Unconstrained axis returns early and keeps its current size. MinSize takes the minimum, and
// the only mode left for the other branch is PreferredSize.
void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    FitMode fit = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    RectTransform* rt = rectTransformPtr();
    if (!rt || fit == FitMode::Unconstrained) return;
    float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::SetLayoutHorizontal() { HandleSelfFittingAlongAxis(0); }
void ContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void ContentSizeFitter::OnEnable() { SetDirty(); }
// Goes to the rebuilder directly, because SetDirty drops the request whenever IsActive() is false,
// and the layout must still be redone without this fitter.
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransformPtr()); }
void ContentSizeFitter::OnRectTransformDimensionsChange() { SetDirty(); }

void ContentSizeFitter::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransformPtr());
}

} // namespace engine
