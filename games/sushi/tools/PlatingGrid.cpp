// The plate's food grid and its foods (PlatingGrid.h).
#include "games/sushi/tools/PlatingGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

namespace Maroki {

void FoodGrid::Awake() {
    if (!gridTransform) gridTransform = transform();
}

engine::Ref<engine::Transform> FoodGrid::GridTransform() {
    if (!gridTransform) gridTransform = transform();
    return gridTransform;
}

void FoodGrid::Build(int columns, int rows, float spacing) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    cells.clear();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Cell cell;
            cell.localPosition = {(static_cast<float>(c) - static_cast<float>(columns - 1) * 0.5f) * spacing, 0.0f,
                                  (static_cast<float>(r) - static_cast<float>(rows - 1) * 0.5f) * spacing};
            cells.push_back(cell);
        }
    RefreshWorldPositions();
}

void FoodGrid::RefreshWorldPositions() {
    auto grid = GridTransform();
    for (auto& cell : cells) cell.worldPosition = grid ? grid->TransformPoint(cell.localPosition) : cell.localPosition;
}

int FoodGrid::ClosestCell(const engine::Vector3& position) {
    RefreshWorldPositions();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < cells.size(); ++i) {
        const float d = glm::distance(cells[i].worldPosition, position);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

bool FoodGrid::AddFood(int cellIndex, const engine::Ref<engine::GameObject>& food) {
    if (!food || cellIndex < 0 || cellIndex >= static_cast<int>(cells.size())) return false;
    auto& cell = cells[static_cast<size_t>(cellIndex)];
    auto grid = GridTransform();
    RefreshWorldPositions();
    // Lifted by the foods below it, a little each.
    const engine::Vector3 at =
        cell.worldPosition + engine::Vector3(0.0f, 0.06f * static_cast<float>(cell.stack.size()), 0.0f);
    auto below = cell.stack.empty() || !cell.stack.back() ? grid : cell.stack.back()->transform();
    food->transform()->SetParent(below, true);
    food->transform()->SetPosition(at);
    cell.stack.push_back(food);
    return true;
}

int FoodGrid::GridCellsWithFoodCount() const {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const Cell& c) { return !c.stack.empty(); }));
}

std::optional<FoodGrid::Stack> FoodGrid::GetClosestFoodsFromFirstAvailableStack(const engine::Vector3& position,
                                                                                bool clearStack) {
    RefreshWorldPositions();
    Cell* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto& cell : cells) {
        if (cell.stack.empty()) continue;
        const float d = glm::distance(cell.worldPosition, position);
        if (!best || d < bestDistance) {
            best = &cell;
            bestDistance = d;
        }
    }
    if (!best) return std::nullopt;
    Stack stack = best->stack;
    if (clearStack) best->stack.clear();
    return stack;
}

void FoodGrid::TransferFoodFromGrid(FoodGrid& from) {
    auto grid = GridTransform();
    std::vector<Cell> taken(from.cells.size());
    for (size_t i = 0; i < from.cells.size(); ++i) {
        taken[i].localPosition = i < cells.size() ? cells[i].localPosition : from.cells[i].localPosition;
        taken[i].stack = std::move(from.cells[i].stack);
        from.cells[i].stack.clear();
        if (!taken[i].stack.empty() && taken[i].stack.front() && grid)
            taken[i].stack.front()->transform()->SetParent(grid, true);
    }
    cells = std::move(taken);
    RefreshWorldPositions();
}

void FoodGrid::DestroyGrid() { engine::Object::Destroy(SelfRef<FoodGrid>()); }

} // namespace Maroki
