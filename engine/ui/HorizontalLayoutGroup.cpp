// HorizontalLayoutGroup: a row.
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

// Lays out a row by passing each step to the shared row and column code with isVertical false; the
// base class's horizontal step runs before the children are measured.
void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

} // namespace engine
