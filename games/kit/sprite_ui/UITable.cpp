// The table layout: children in order, cells sized by their widgets' boxes.
#include "games/kit/sprite_ui/UITable.h"

#include "games/kit/sprite_ui/UIWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace GamesKit {
namespace {

// Places a table's children by the boxes of the widgets below them. Reposition collects the
// children that count, has MeasureCell fill in each box, takes the widest cell of each column and
// the tallest of each row, and then walks the grid setting local positions. Nothing is kept
// between calls, so it must be called again after children or widgets change.
struct TableCell {
    engine::Ref<engine::Transform> child;
    engine::Vector2 min{0}, max{0}; // the widgets' box about the child's origin, in the table's units
};

// The box around every widget below the child, in the child's space times its scale; empty
// (zero) without any.
void MeasureCell(TableCell& cell) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Starting inside out lets the first corner set both bounds. Without widgets lo stays above
    // hi, and the check after the loop leaves the cell's box at zero.
    engine::Vector2 lo(inf), hi(-inf);
    const engine::Matrix4x4 toChild = cell.child->worldToLocalMatrix();
    for (const auto& w : cell.child->GetComponentsInChildren<UIWidget>()) {
        auto t = w->transform();
        if (!t) continue;
        const engine::Matrix4x4 m = toChild * t->localToWorldMatrix();
        const engine::Vector2 a = w->localMin(), b = w->localMax();
        // All four corners are needed because a widget turned within the child can have its
        // extremes at any of them.
        for (const engine::Vector2 corner : {a, b, engine::Vector2(a.x, b.y), engine::Vector2(b.x, a.y)}) {
            const engine::Vector4 p = m * engine::Vector4(corner.x, corner.y, 0.0f, 1.0f);
            lo = glm::min(lo, engine::Vector2(p.x, p.y));
            hi = glm::max(hi, engine::Vector2(p.x, p.y));
        }
    }
    if (lo.x <= hi.x) {
        // The child's own matrix took its scale out, so it is put back here: a box from -10 to 10
        // at scale 2 becomes -20 to 20.
        const engine::Vector2 scale(cell.child->localScale());
        cell.min = lo * scale;
        cell.max = hi * scale;
    }
}

} // namespace

void UITable::Reposition() {
    auto self = transform();
    if (!self) return;
    std::vector<TableCell> cells;
    for (int i = 0; i < self->childCount(); ++i) {
        auto child = self->GetChild(i);
        auto go = child ? child->gameObject() : engine::Ref<engine::GameObject>();
        if (!go || (hideInactive && !go->activeSelf())) continue;
        cells.push_back({child});
    }
    for (auto& c : cells) MeasureCell(c);
    // At least 1, because an empty table would otherwise divide by zero below.
    const int perRow = columns > 0 ? columns : std::max<int>(1, static_cast<int>(cells.size()));
    // Rounds up, so a part-filled row counts: 7 cells at 3 per row give 9 / 3 = 3 rows.
    const int rows = cells.empty() ? 0 : (static_cast<int>(cells.size()) + perRow - 1) / perRow;
    std::vector<float> widths(static_cast<size_t>(perRow), 0.0f), heights(static_cast<size_t>(rows), 0.0f);
    for (size_t i = 0; i < cells.size(); ++i) {
        const engine::Vector2 size = cells[i].max - cells[i].min;
        auto& w = widths[i % static_cast<size_t>(perRow)];
        auto& h = heights[i / static_cast<size_t>(perRow)];
        w = std::max(w, size.x + 2.0f * padding.x);
        h = std::max(h, size.y + 2.0f * padding.y);
    }
    float y = 0.0f;
    for (int row = 0; row < rows; ++row) {
        float x = 0.0f;
        for (int col = 0; col < perRow; ++col) {
            const size_t i = static_cast<size_t>(row * perRow + col);
            if (i >= cells.size()) break;
            const TableCell& c = cells[i];
            engine::Vector3 p = c.child->localPosition();
            // Subtracting the box's near edge allows for an origin that is not at its corner. With
            // x 0, padding 5 and a box from -20 to 20, the child goes to 25 and its left edge
            // stands at 5.
            p.x = x + padding.x - c.min.x;
            p.y = y - padding.y - c.max.y;
            c.child->SetLocalPosition(p);
            x += widths[static_cast<size_t>(col)];
        }
        y -= heights[static_cast<size_t>(row)];
    }
}

} // namespace GamesKit
