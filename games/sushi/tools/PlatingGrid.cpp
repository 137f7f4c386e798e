// The plate's food grid and its foods (PlatingGrid.h).
#include "games/sushi/tools/PlatingGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

namespace Maroki {

// Keeps the plate's foods in two matching forms: the vectors in `cells` give each stack's order,
// and the transform tree hangs each food from the one below it. Putting a food on a stack or
// passing the bottom one off changes both forms and ends in SeatStacks, which sets the heights and
// writes stackIndex and gridCell back into the foods. World positions are a cache of the grid
// transform, so the distance searches refresh them before measuring. While there are no cells,
// every placement is refused.
void FoodGrid::Awake() {
    if (!gridTransform) gridTransform = transform();
}

engine::Ref<engine::Transform> FoodGrid::GridTransform() {
    if (!gridTransform) gridTransform = transform();
    return gridTransform;
}

void FoodGrid::Build(int columnCount, int rowCount, float cellSpacing) {
    columns = std::clamp(columnCount, 1, 100);
    rows = std::clamp(rowCount, 1, 100);
    spacing = cellSpacing;
    cells.clear();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Cell cell;
            // Centres the cells on the origin: three columns 0.15 apart lie at -0.15, 0 and 0.15,
            // two at -0.075 and 0.075. Columns run innermost, which gives the index column +
            // columns x row.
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
        // The strict comparison leaves a tie with the lower index, and a NaN distance never wins,
        // so a NaN position yields -1 even when there are cells.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

bool FoodGrid::AddFood(int cellIndex, const engine::Ref<engine::GameObject>& food) {
    if (!food || cellIndex < 0 || cellIndex >= static_cast<int>(cells.size())) return false;
    return Put(cellIndex, food, true);
}

bool FoodGrid::PutOnStack(int cellIndex, const engine::Ref<engine::GameObject>& food) {
    if (!food || cellIndex < 0 || cellIndex >= static_cast<int>(cells.size())) return false;
    return Put(cellIndex, food, false);
}

bool FoodGrid::PassBottomToTray(int cellIndex) {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(cells.size())) return false;
    auto& cell = cells[static_cast<size_t>(cellIndex)];
    if (cell.stack.empty()) return false;
    PushBottomToTray(cell);
    SeatStacks();
    return true;
}

// Shared by AddFood and PutOnStack, which check the index and the food first. The food leaves its
// old stack before the target is measured, so putting it on its own cell again moves it to the top
// instead of listing it twice.
bool FoodGrid::Put(int cellIndex, const engine::Ref<engine::GameObject>& food, bool pushWhenFull) {
    for (auto& other : cells) {
        auto at = std::find(other.stack.begin(), other.stack.end(), food);
        if (at == other.stack.end()) continue;
        // What stood on it comes down onto the food below it.
        const auto below = at == other.stack.begin() ? GridTransform() : (*(at - 1))->transform();
        if (at + 1 != other.stack.end() && *(at + 1)) (*(at + 1))->transform()->SetParent(below, true);
        // Erasing comes last because it invalidates `at`, which the re-hanging above still reads.
        other.stack.erase(at);
    }
    auto& cell = cells[static_cast<size_t>(cellIndex)];
    // Destroyed foods are dropped before the count, so they neither fill a place nor become the
    // parent of the new food.
    cell.stack.erase(std::remove_if(cell.stack.begin(), cell.stack.end(), [](const auto& f) { return !f; }),
                     cell.stack.end());
    while (pushWhenFull && static_cast<int>(cell.stack.size()) >= kMaxFoodInStack) PushBottomToTray(cell);
    auto grid = GridTransform();
    RefreshWorldPositions();
    // Read only after the pushing, when the top of the stack is final.
    auto below = cell.stack.empty() ? grid : cell.stack.back()->transform();
    food->transform()->SetParent(below, true);
    cell.stack.push_back(food);
    SeatStacks();
    return true;
}

void FoodGrid::PushBottomToTray(Cell& cell) {
    if (cell.stack.empty()) return;
    // Our own reference keeps the food reachable after its entry is erased.
    auto bottom = cell.stack.front();
    cell.stack.erase(cell.stack.begin());
    // The food above comes down onto the cell.
    if (!cell.stack.empty() && cell.stack.front()) cell.stack.front()->transform()->SetParent(GridTransform(), true);
    if (!bottom) return;
    // Unhung before it is handed on, so the receiver gets a food without a parent.
    bottom->transform()->SetParent(nullptr, true);
    if (passToTray) passToTray(bottom);
    else engine::Object::Destroy(bottom);
}

void FoodGrid::SeatStacks() {
    RefreshWorldPositions();
    for (auto& cell : cells) {
        // `surface` is the running top of the stack. With the cell at 1.0 and meshes 0.10 and 0.08
        // high, the mesh bottoms rest at 1.0 and 1.10, and a third food would rest at 1.18.
        float surface = cell.worldPosition.y;
        for (size_t i = 0; i < cell.stack.size(); ++i) {
            if (!cell.stack[i]) continue;
            auto plated = cell.stack[i]->GetComponent<PlatingFood>();
            const float height = plated ? plated->MeshHeight() : 0.0f;
            if (plated) {
                plated->stackIndex = static_cast<int>(i);
                plated->gridCell = static_cast<int>(&cell - cells.data());
            }
            // Without a mesh height the fixed step stands in: the bottom food sits on the cell
            // itself, each one above 0.06 higher than the surface so far.
            if (height <= 0.0f) {
                cell.stack[i]->transform()->SetPosition(
                    {cell.worldPosition.x, surface + (i == 0 ? 0.0f : kStackStep), cell.worldPosition.z});
                surface += i == 0 ? 0.0f : kStackStep;
                continue;
            }
            // Going bottom first matters: moving a food carries those hung below it in the tree,
            // and each of them is then given its own place.
            cell.stack[i]->transform()->SetPosition(
                {cell.worldPosition.x, surface + plated->BottomOffset(), cell.worldPosition.z});
            surface += height;
        }
    }
}

int FoodGrid::CellOf(const engine::GameObject* food) const {
    if (!food) return -1;
    for (size_t i = 0; i < cells.size(); ++i)
        for (const auto& f : cells[i].stack)
            if (f.get() == food) return static_cast<int>(i);
    return -1;
}

int FoodGrid::CellOf(const PlatingFood& food) const {
    const engine::GameObject* go = food.gameObject().get();
    if (!go) return -1;
    // gridCell is only a hint. It is trusted once that cell's stack is seen to hold the food; a
    // stale one falls through to the search of every cell.
    if (food.gridCell >= 0 && food.gridCell < static_cast<int>(cells.size())) {
        const auto& stack = cells[static_cast<size_t>(food.gridCell)].stack;
        if (std::any_of(stack.begin(), stack.end(), [go](const auto& f) { return f.get() == go; }))
            return food.gridCell;
    }
    return CellOf(go);
}

int FoodGrid::EvaluateClosestFreeCell(const engine::Vector3& position) {
    RefreshWorldPositions();
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < cells.size(); ++i) {
        // Crowding is traded against distance: a cell with two foods 0.1 away scores 0.4 + 0.1 =
        // 0.5 and loses to an empty one 0.45 away.
        const float score = static_cast<float>(cells[i].stack.size()) / static_cast<float>(kMaxFoodInStack) +
                            glm::distance(cells[i].worldPosition, position);
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

FoodGrid::Stack FoodGrid::LiftFood(const engine::Ref<engine::GameObject>& food) {
    // A null food also gives -1, so the code below can use it unchecked.
    const int index = CellOf(food.get());
    if (index < 0) return {};
    auto& stack = cells[static_cast<size_t>(index)].stack;
    const auto at = std::find(stack.begin(), stack.end(), food);
    // The tail is copied before the erase, so the result starts with the food itself, followed by
    // its riders in order.
    Stack lifted(at, stack.end());
    stack.erase(at, stack.end());
    for (const auto& f : lifted)
        if (auto plated = f ? f->GetComponent<PlatingFood>() : nullptr) plated->gridCell = -1;
    food->transform()->SetParent(nullptr, true);
    return lifted;
}

void FoodGrid::CleanNull() {
    auto grid = GridTransform();
    for (auto& cell : cells) {
        // Has to be read before the null entries go; afterwards nothing tells that the front food
        // is a new one that must hang from the grid.
        const bool bottomGone = !cell.stack.empty() && !cell.stack.front();
        cell.stack.erase(std::remove_if(cell.stack.begin(), cell.stack.end(), [](const auto& f) { return !f; }),
                         cell.stack.end());
        if (bottomGone && !cell.stack.empty()) cell.stack.front()->transform()->SetParent(grid, true);
    }
    SeatStacks();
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
        // The first cell with food is taken whatever its distance, so a result is missing only
        // when all stacks are empty.
        if (!best || d < bestDistance) {
            best = &cell;
            bestDistance = d;
        }
    }
    if (!best) return std::nullopt;
    Stack stack = best->stack;
    // Only the list is emptied: the foods keep their parents and their gridCell, which CellOf
    // checks against the stack anyway.
    if (clearStack) best->stack.clear();
    return stack;
}

void FoodGrid::TransferFoodFromGrid(FoodGrid& from) {
    auto grid = GridTransform();
    std::vector<Cell> taken(from.cells.size());
    for (size_t i = 0; i < from.cells.size(); ++i) {
        // The new list has as many cells as `from`. Where this grid has a cell at the index its
        // own place is kept; beyond that the place from the other grid is used.
        taken[i].localPosition = i < cells.size() ? cells[i].localPosition : from.cells[i].localPosition;
        taken[i].stack = std::move(from.cells[i].stack);
        from.cells[i].stack.clear();
        if (!taken[i].stack.empty() && taken[i].stack.front() && grid)
            taken[i].stack.front()->transform()->SetParent(grid, true);
    }
    cells = std::move(taken);
    // The stacks are not seated here, so the moved foods get their heights at the next SeatStacks.
    RefreshWorldPositions();
}

void FoodGrid::DestroyGrid() { engine::Object::Destroy(SelfRef<FoodGrid>()); }

} // namespace Maroki
