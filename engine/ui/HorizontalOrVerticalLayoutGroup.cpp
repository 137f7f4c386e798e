// HorizontalOrVerticalLayoutGroup: the size distribution of rows and columns.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/Change.h"

#include <algorithm>

namespace engine {

using ui_internal::Change;

// Shares out a group's space among children in a row or a column, with isVertical telling which.
// CalcAlongAxis adds up the children's minimum, preferred and flexible sizes and stores the totals
// for an axis; SetChildrenAlongAxis later reads those totals, so the calculation for an axis must
// come before its placement. Both take child sizes from GetChildSizes, which keeps measuring and
// placing in agreement. Setters mark the layout dirty only when a value changes.
void HorizontalOrVerticalLayoutGroup::SetSpacing(float v) {
    if (Change(m_Spacing, v)) SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool v) {
    if (Change(m_ChildForceExpandWidth, v)) SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool v) {
    if (Change(m_ChildForceExpandHeight, v)) SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool v) {
    if (Change(m_ChildControlWidth, v)) SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool v) {
    if (Change(m_ChildControlHeight, v)) SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildScaleWidth(bool v) {
    if (Change(m_ChildScaleWidth, v)) SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildScaleHeight(bool v) {
    if (Change(m_ChildScaleHeight, v)) SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool v) {
    if (Change(m_ReverseArrangement, v)) SetDirty();
}

// A child whose size is not controlled counts with its present size as both minimum and preferred,
// so it cannot be squeezed. Forced expansion raises the flexible share to at least 1, so even such
// a child is given a part of the surplus as room around it.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool childForceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? m_Padding.horizontal() : m_Padding.vertical();
    bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
    bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;

    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    // True when the measured axis runs across the line of children: the vertical axis of a row or
    // the horizontal axis of a column.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    for (auto* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            float s = child->localScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        // Across the line the largest child decides; along it sizes add up. With padding 10,
        // spacing 5 and children of 50 and 80, the first gives 90 and the second 145, once the
        // extra spacing after the last child is removed below.
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_Spacing;
            totalPreferred += preferred + m_Spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    // A child may report a preferred size below its minimum; the total preferred size must not
    // fall below the total minimum, as the interpolation during placement relies on that order.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* self = rectTransformPtr();
    if (!self) return;
    float size = self->rect().size()[axis];
    bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
    bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());

    if (alongOtherAxis) {
        float innerSize = size - (axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
        for (auto* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scaleFactor = useScale ? child->localScale()[axis] : 1.0f;
            // A flexible child may fill the space inside the padding, others stop at their
            // preferred size. In a group of 200 with padding 20, a child with minimum 50 and
            // preferred 80 gets 180 if flexible and 80 if not. A minimum larger than the space
            // wins, and the child then overflows.
            float maxSize = flexible > 0 ? size : preferred;
            float required = std::clamp(innerSize, min, std::max(min, maxSize));
            float startOffset = GetStartOffset(axis, required * scaleFactor);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, startOffset, required, scaleFactor);
            } else {
                // The child keeps its own size and is aligned within its slot: a child of 80 in a
                // slot of 180 with alignment 0.5 is moved by 50.
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxisWithScale(child, axis, startOffset + offsetInCell, scaleFactor);
            }
        }
        return;
    }

    float pos = axis == 0 ? static_cast<float>(m_Padding.left) : static_cast<float>(m_Padding.top);
    float itemFlexibleMultiplier = 0;
    // Space beyond the preferred total is used in one of two ways. With no flexible children the
    // whole block is shifted by the alignment, with padding removed from the size passed on.
    // Otherwise the surplus is split by flexible share: 60 spare over a total of 3 gives 20 per
    // unit.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0) {
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           (axis == 0 ? m_Padding.horizontal() : m_Padding.vertical()));
        } else if (GetTotalFlexibleSize(axis) > 0) {
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0;
    // Below the preferred total, all children move from minimum towards preferred by the same
    // fraction. With totals of 100 and 300 and a group of 200 the fraction is 0.5, so a child with
    // minimum 40 and preferred 100 gets 70. Equal totals are skipped to avoid dividing by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.0f, 1.0f);
    }
    for (int k = 0; k < count; ++k) {
        // Reversal changes only the order in which children are taken; positions still advance
        // from the same edge.
        RectTransform* child = children[m_ReverseArrangement ? count - 1 - k : k];
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scaleFactor = useScale ? child->localScale()[axis] : 1.0f;
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scaleFactor);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scaleFactor);
        }
        // The totals were measured with scale applied, so the step must be scaled as well: a child
        // of 80 at scale 0.5 with spacing 10 advances the position by 50. Spacing itself is not
        // scaled.
        pos += childSize * scaleFactor + m_Spacing;
    }
}

} // namespace engine
