// Grids: cell placement by corner, axis and constraint, and the grid's size answers.
#include "UITestSupport.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class GridLayoutGroupTest : public engine::testing::UIFixture {};

TEST_F(GridLayoutGroupTest, FixedColumnsFillRowsFromTheUpperLeft) {
    auto canvas = MakeCanvas();
    auto grid = MakeRect("grid", canvas, Vector2(0), Vector2(300, 300));
    auto g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize(Vector2(100, 50));
    g->SetSpacing(Vector2(10, 5));
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(2);
    std::vector<Ref<GameObject>> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("cell", grid));
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(grid));
    auto upperLeft = [&](int i) { return RT(cells[i])->GetWorldCorners()[1]; };
    EXPECT_NEAR(upperLeft(0).x, 0, 1e-3f);
    EXPECT_NEAR(upperLeft(0).y, 300, 1e-3f);
    EXPECT_NEAR(upperLeft(1).x, 110, 1e-3f);
    EXPECT_NEAR(upperLeft(2).y, 300 - 55, 1e-3f);
    EXPECT_NEAR(upperLeft(4).x, 0, 1e-3f);
    EXPECT_NEAR(upperLeft(4).y, 300 - 110, 1e-3f);
    EXPECT_EQ(RT(cells[3])->rect().size(), Vector2(100, 50));
    // Three rows of 50 with two gaps of 5.
    EXPECT_NEAR(g->preferredHeight(), 160, 1e-3f);
    EXPECT_NEAR(g->preferredWidth(), 210, 1e-3f);

    g->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(grid));
    // Two columns of 210 centred? No: the start corner flips the order, alignment stays upper left.
    EXPECT_NEAR(RT(cells[0])->GetWorldCorners()[1].x, 110, 1e-3f);
    EXPECT_NEAR(RT(cells[0])->GetWorldCorners()[1].y, 300 - 110, 1e-3f);
}

TEST_F(GridLayoutGroupTest, FlexibleGridWrapsByWidthAndAFitterSizesIt) {
    auto canvas = MakeCanvas();
    auto grid = MakeRect("grid", canvas, Vector2(0), Vector2(250, 10));
    auto g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize(Vector2(100, 100));
    auto fitter = grid->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 5; ++i) MakeRect("cell", grid);
    Frames(1);
    // Two cells fit across 250, so five need three rows.
    EXPECT_NEAR(RT(grid)->rect().height, 300, 1e-3f);

    // Cells without width all sit in one row, and the fitter sizes the grid to that row.
    g->SetCellSize(Vector2(0, 100));
    Frames(1);
    EXPECT_NEAR(RT(grid)->rect().height, 100, 1e-3f);
    EXPECT_EQ(RT(grid->transform()->GetChild(4)->gameObject())->anchoredPosition().y,
              RT(grid->transform()->GetChild(0)->gameObject())->anchoredPosition().y);
}

} // namespace
