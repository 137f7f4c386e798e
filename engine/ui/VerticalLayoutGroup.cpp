// VerticalLayoutGroup: a column.
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// Hands the four layout passes to the base class's shared axis code, axis 0 for horizontal and 1
// for vertical, with true selecting a column.
void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

} // namespace engine
