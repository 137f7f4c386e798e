// HorizontalOrVerticalLayoutGroup: a row or a column. Along the row each child gets its minimum
// size, then a share of the room up to its preferred size (every child the same fraction of the
// way), then, when room is left, a share of the rest in proportion to its flexible size. Across
// the row each child fills the room between its minimum and (when flexible) the whole width.
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/LayoutGroup.h"

namespace engine {

class ENGINE_UI_API HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_Spacing; }
    void SetSpacing(float v);
    bool childForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool v);
    bool childForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool v);
    // Whether the group sets its children's sizes (else it only places them).
    bool childControlWidth() const { return m_ChildControlWidth; }
    void SetChildControlWidth(bool v);
    bool childControlHeight() const { return m_ChildControlHeight; }
    void SetChildControlHeight(bool v);
    // Whether the children's local scale counts in their size.
    bool childScaleWidth() const { return m_ChildScaleWidth; }
    void SetChildScaleWidth(bool v);
    bool childScaleHeight() const { return m_ChildScaleHeight; }
    void SetChildScaleHeight(bool v);
    bool reverseArrangement() const { return m_ReverseArrangement; }
    void SetReverseArrangement(bool v);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool childForceExpand, float& min,
                       float& preferred, float& flexible) const;

    float m_Spacing = 0;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
    bool m_ChildScaleWidth = false;
    bool m_ChildScaleHeight = false;
    bool m_ReverseArrangement = false;
};

} // namespace engine
