// GridLayoutGroup: cell counts, the group's answers and cell placement.
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/Change.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

using ui_internal::Change;

// Lays out children in equal cells, working out how many columns and rows to use from the
// constraint, the group's size and the child count. Setters ask for a new layout only when a value
// really changes. The calculation passes report the space wanted and the layout passes apply it.
// With a flexible constraint the vertical calculation reads the group's current width, so that
// width must be settled first.
void GridLayoutGroup::SetStartCorner(Corner c) {
    if (Change(m_StartCorner, c)) SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis a) {
    if (Change(m_StartAxis, a)) SetDirty();
}
void GridLayoutGroup::SetCellSize(const Vector2& v) {
    if (Change(m_CellSize, v)) SetDirty();
}
void GridLayoutGroup::SetSpacing(const Vector2& v) {
    if (Change(m_Spacing, v)) SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint c) {
    if (Change(m_Constraint, c)) SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int n) {
    // The count is used as a divisor later, so it never drops below 1.
    n = std::max(1, n);
    if (Change(m_ConstraintCount, n)) SetDirty();
}

// A flexible grid can shrink to one column but prefers a roughly square block: 10 children give a
// square root of about 3.16, so 4 columns.
void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_ConstraintCount;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        // The small subtraction stops a rounding error in an exact quotient from adding a column:
        // 6 children in 3 rows stay at 2 columns, while 7 still need 3.
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(count / static_cast<float>(m_ConstraintCount) - 0.001f));
    } else {
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // Each column is counted with a gap and the surplus last gap is taken off: 3 columns of 100
    // with spacing 10 need 3 * 110 - 10 = 320, plus padding.
    SetLayoutInputForAxis(m_Padding.horizontal() + (m_CellSize.x + m_Spacing.x) * minColumns - m_Spacing.x,
                          m_Padding.horizontal() + (m_CellSize.x + m_Spacing.x) * preferredColumns - m_Spacing.x, -1,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int minRows;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(m_ConstraintCount) - 0.001f));
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minRows = m_ConstraintCount;
    } else {
        float width = rectTransformPtr() ? rectTransformPtr()->rect().width : 0.0f;
        // Cells that take no room all fit in one row, as the placement below puts them.
        int cellCountX =
            m_CellSize.x + m_Spacing.x <= 0
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor((width - m_Padding.horizontal() + m_Spacing.x + 0.001f) /
                                                          (m_CellSize.x + m_Spacing.x))));
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellCountX)));
    }
    float minSpace = m_Padding.vertical() + (m_CellSize.y + m_Spacing.y) * minRows - m_Spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());
    if (axis == 0) {
        // The horizontal pass only sizes the cells; the vertical pass places them.
        for (auto* child : children) {
            // Both anchors meet at one point, so the size delta set next is the whole cell size
            // and not an amount added to a stretched span.
            child->SetAnchors(Vector2(0, 1), Vector2(0, 1));
            child->SetSizeDelta(m_CellSize);
        }
        return;
    }
    RectTransform* self = rectTransformPtr();
    // Leaving on zero children also keeps the clamps below valid, since their upper bound must be
    // at least 1.
    if (!self || count == 0) return;
    float width = self->rect().width, height = self->rect().height;
    int cellCountX = 1, cellCountY = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        cellCountX = m_ConstraintCount;
        // Integer division rounded up: 7 children in 3 columns take 2 full rows and 1 partial row,
        // so 3.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        cellCountY = m_ConstraintCount;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        cellCountX =
            m_CellSize.x + m_Spacing.x <= 0
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor((width - m_Padding.horizontal() + m_Spacing.x + 0.001f) /
                                                          (m_CellSize.x + m_Spacing.x))));
        cellCountY =
            m_CellSize.y + m_Spacing.y <= 0
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor((height - m_Padding.vertical() + m_Spacing.y + 0.001f) /
                                                          (m_CellSize.y + m_Spacing.y))));
    }
    // The corner's value packs two choices: the remainder picks right over left and the quotient
    // picks lower over upper, so LowerRight (3) gives 1 and 1.
    int cornerX = static_cast<int>(m_StartCorner) % 2;
    int cornerY = static_cast<int>(m_StartCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (m_StartAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
    } else {
        // The used counts can be smaller than the available ones. With 3 fixed columns and a
        // vertical start axis, 4 children give 2 rows; filling downwards then occupies only 2
        // columns, and the block is aligned by those 2.
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
    }
    Vector2 required(actualX * m_CellSize.x + (actualX - 1) * m_Spacing.x,
                     actualY * m_CellSize.y + (actualY - 1) * m_Spacing.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (m_StartAxis == Axis::Horizontal) {
            // With 3 cells per row, child 4 lands in column 1 of row 1, counting from zero.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirroring uses the occupied counts, so in a block 3 columns wide column 0 becomes column
        // 2, and a partial last row sits against the right edge of the block.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(children[i], 0, start.x + (m_CellSize.x + m_Spacing.x) * px, m_CellSize.x);
        SetChildAlongAxis(children[i], 1, start.y + (m_CellSize.y + m_Spacing.y) * py, m_CellSize.y);
    }
}

} // namespace engine
