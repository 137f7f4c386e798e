// GridLayoutGroup: places its children in cells of one size, filling rows (or columns) from a
// chosen corner; the number of columns or rows may be fixed or follow the group's size.
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/LayoutGroup.h"

namespace engine {

class ENGINE_UI_API GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner c);
    Axis startAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis a);
    Vector2 cellSize() const { return m_CellSize; }
    void SetCellSize(const Vector2& v);
    Vector2 spacing() const { return m_Spacing; }
    void SetSpacing(const Vector2& v);
    Constraint constraint() const { return m_Constraint; }
    void SetConstraint(Constraint c);
    int constraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int n);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Vector2 m_CellSize{100, 100};
    Vector2 m_Spacing{0, 0};
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

} // namespace engine
