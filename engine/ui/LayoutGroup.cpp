// LayoutGroup: child collection, alignment and child placement shared by the layout groups.
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/Change.h"

namespace engine {

using ui_internal::Change;

// Gathers the children that take part in a layout, turns padding and alignment into a start
// offset, and writes child anchors, positions and sizes. The horizontal calculation fills the
// child list that subclasses read, so it has to run before any step that uses the list. Subclasses
// store their totals by axis, 0 for horizontal and 1 for vertical, and the header's size getters
// return them. Changes to settings, children or the group's own size mark the layout for a
// rebuild.
void LayoutGroup::SetPadding(const RectOffset& p) {
    if (Change(m_Padding, p)) SetDirty();
}
void LayoutGroup::SetChildAlignment(TextAnchor a) {
    if (Change(m_ChildAlignment, a)) SetDirty();
}

// The list holds raw pointers and is refilled on each call, so an override must call this first
// and nobody should keep the pointers beyond the layout pass.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_RectChildren.clear();
    RectTransform* self = rectTransformPtr();
    if (!self) return;
    for (auto& child : self->childObjects()) {
        if (!child->activeInHierarchy()) continue;
        auto* rect = dynamic_cast<RectTransform*>(child->transformPtr());
        if (!rect) continue;
        bool ignored = false;
        // One enabled component that answers true is enough to leave the child out; a disabled one
        // has no say.
        for (auto& c : child->components()) {
            if (!c || c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
            if (auto* ig = dynamic_cast<ILayoutIgnorer*>(c.get()); ig && ig->ignoreLayout()) {
                ignored = true;
                break;
            }
        }
        if (!ignored) m_RectChildren.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    m_TotalMinSize[axis] = totalMin;
    m_TotalPreferredSize[axis] = totalPreferred;
    m_TotalFlexibleSize[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(m_ChildAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// With 200 available, left padding 10, horizontal padding 20 and content 100, the surplus is 80,
// so centred content starts at 10 + 40 = 50. Content of 220 makes the surplus -40 and the start
// -10: content too large spills over on both sides when centred.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    RectTransform* self = rectTransformPtr();
    float available = self ? self->rect().size()[axis] : 0.0f;
    float surplus = available - required;
    return (axis == 0 ? m_Padding.left : m_Padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) const {
    SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) const {
    if (!rect) return;
    // Children are anchored to the group's upper-left corner; x grows right, y grows down.
    Vector2 amin = rect->anchorMin(), amax = rect->anchorMax();
    amin[axis] = axis == 0 ? 0.0f : 1.0f;
    amax[axis] = amin[axis];
    rect->SetAnchors(amin, amax);
    Vector2 a = rect->anchoredPosition();
    // The anchors now coincide on this axis, so sizeDelta is the child's size itself.
    float size = rect->sizeDelta()[axis];
    // The position is that of the pivot, not the edge. For pos 10, size 100 and pivot 0.5, x
    // becomes 60 and y becomes -60; with scaleFactor 2 they are 110 and -110.
    a[axis] = axis == 0 ? pos + size * rect->pivot()[axis] * scaleFactor
                        : -pos - size * (1.0f - rect->pivot()[axis]) * scaleFactor;
    rect->SetAnchoredPosition(a);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size,
                                             float scaleFactor) const {
    if (!rect) return;
    Vector2 amin = rect->anchorMin(), amax = rect->anchorMax();
    amin[axis] = axis == 0 ? 0.0f : 1.0f;
    amax[axis] = amin[axis];
    rect->SetAnchors(amin, amax);
    Vector2 sd = rect->sizeDelta();
    // The size is stored unscaled; scaleFactor only affects how far the pivot lies from the edge.
    sd[axis] = size;
    rect->SetSizeDelta(sd);
    Vector2 a = rect->anchoredPosition();
    a[axis] = axis == 0 ? pos + size * rect->pivot()[axis] * scaleFactor
                        : -pos - size * (1.0f - rect->pivot()[axis]) * scaleFactor;
    rect->SetAnchoredPosition(a);
}

void LayoutGroup::OnEnable() { SetDirty(); }
// Skips SetDirty and its IsActive test, so that the layout is still queued as the group goes
// inactive.
void LayoutGroup::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransformPtr()); }
void LayoutGroup::OnRectTransformDimensionsChange() {
    // A nested group is resized by the group above it, inside the same layout pass.
    RectTransform* self = rectTransformPtr();
    Transform* parent = self ? self->parentPtr() : nullptr;
    if (parent) {
        for (auto& c : parent->gameObjectPtr()->components()) {
            if (c && !c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<ILayoutGroup*>(c.get())) return;
        }
    }
    // Reached only when the direct parent has no enabled layout group.
    SetDirty();
}
void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransformPtr());
}

} // namespace engine
