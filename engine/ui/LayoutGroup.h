// LayoutGroup: the base of components that place their children: padding, child alignment, the
// list of children that take part (active, with a rect transform, not ignoring layout), and the
// group's own layout answers, which the subclasses compute from the children's.
#pragma once

#include "engine/ui/Export.h"

#include "engine/text/TextGenerationSettings.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class RectTransform;

class ENGINE_UI_API LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return m_Padding; }
    void SetPadding(const RectOffset& p);
    TextAnchor childAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor a);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;
    float minWidth() const override { return GetTotalMinSize(0); }
    float preferredWidth() const override { return GetTotalPreferredSize(0); }
    float flexibleWidth() const override { return GetTotalFlexibleSize(0); }
    float minHeight() const override { return GetTotalMinSize(1); }
    float preferredHeight() const override { return GetTotalPreferredSize(1); }
    float flexibleHeight() const override { return GetTotalFlexibleSize(1); }
    int layoutPriority() const override { return 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override;

protected:
    const std::vector<RectTransform*>& rectChildren() const { return m_RectChildren; }
    float GetTotalMinSize(int axis) const { return m_TotalMinSize[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_TotalPreferredSize[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_TotalFlexibleSize[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where content of the given size starts along the axis, by padding and alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: the child alignment's share along the axis (0 is left or top).
    float GetAlignmentOnAxis(int axis) const;
    // Places a child `pos` from the group's left or top edge, optionally sizing it.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos) const;
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) const;
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const;
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor) const;
    void SetDirty();

    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;

private:
    std::vector<RectTransform*> m_RectChildren;
    float m_TotalMinSize[2] = {0, 0};
    float m_TotalPreferredSize[2] = {0, 0};
    float m_TotalFlexibleSize[2] = {0, 0};
};

} // namespace engine
