// The plate's food grid and the foods on it.
//
// FoodGrid: the cells of a plate (a few columns by a few rows under its grid transform), each with
// a stack of foods, bottom first; each food above the bottom one hangs below the one under it in
// the transform tree, so moving the bottom food moves the stack. A stack holds at most five foods:
// a sixth put on it pushes the bottom one off to the tray (through `passToTray`), and the food
// above it becomes the bottom, resting on the cell. Lifting a food out of the middle of a stack
// lifts the foods standing on it with it. The counter takes the stacks off the grid (the nearest
// first) as the customer eats; a new plate's grid takes the stacks of the old.
//
// Cell index layout: index = column + columns x row.
//
// The foods on it are plating foods (food/PlatingFood.h).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/food/PlatingFood.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API FoodGrid : public engine::Component {
public:
    struct GAMES_SUSHI_API Cell {
        engine::Vector3 localPosition{0.0f};
        engine::Vector3 worldPosition{0.0f};
        std::vector<engine::Ref<engine::GameObject>> stack; // bottom first
    };
    using Stack = std::vector<engine::Ref<engine::GameObject>>;

    static constexpr int kMaxFoodInStack = 5;
    // How far apart (in height) the foods of a stack rest.
    static constexpr float kStackStep = 0.06f;

    FoodGrid() = default;
    FoodGrid(const FoodGrid& o)
        : engine::Component(o), gridTransform(o.gridTransform), cells(o.cells), columns(o.columns), rows(o.rows),
          spacing(o.spacing), passToTray(o.passToTray) {}

    engine::Ref<engine::Transform> gridTransform;
    std::vector<Cell> cells;
    int columns = 1, rows = 1;
    float spacing = 0.15f;
    // Takes a food pushed off the bottom of a full stack (it has left the grid and its parent);
    // without it such a food is destroyed.
    std::function<void(const engine::Ref<engine::GameObject>& food)> passToTray;

    int GetColumn(int index) const { return index % std::max(columns, 1); }
    int GetRow(int index) const { return index / std::max(columns, 1); }
    // The cell whose stack holds the food, or -1.
    int CellOf(const engine::GameObject* food) const;
    // The same for a plated food, from the cell the grid seated it in when its stack still holds
    // it (a stack's few foods, not every cell's).
    int CellOf(const PlatingFood& food) const;
    // The empty cell nearest the position, else the nearest: each food already on a cell counts
    // as a fifth of a unit of distance. -1 without cells.
    int EvaluateClosestFreeCell(const engine::Vector3& position);
    // Takes the food and the foods standing on it off its stack, bottom first (the food keeps its
    // world pose and loses its parent; those on it stay hung below it). Empty when no cell holds it.
    Stack LiftFood(const engine::Ref<engine::GameObject>& food);
    // Drops destroyed foods from every stack, and seats each stack again.
    void CleanNull();
    // Each stack back on its cell: the bottom of the bottom food's mesh on the cell, each food above
    // with the bottom of its mesh on the top of the one below (a food without a mesh a step higher).
    void SeatStacks();
    // Puts the food on top of the cell's stack as AddFood does, but never pushes a food out: the
    // stack may grow past five until its owner passes the bottom one to the tray. False for a cell
    // that is not there.
    bool PutOnStack(int cellIndex, const engine::Ref<engine::GameObject>& food);
    // The bottom food of the cell's stack goes to the tray (`passToTray`); the food above comes
    // down onto the cell with those on it. False for an empty or missing cell.
    bool PassBottomToTray(int cellIndex);

    // Columns by rows of cells `spacing` apart, centred on the grid's transform (its own object's
    // when none is set); a count below 1 makes one.
    void Build(int columns, int rows, float spacing);
    // The cell nearest a world position, or -1 without cells.
    int ClosestCell(const engine::Vector3& position);
    // Puts the food on top of the cell's stack (under the food below, or the grid at the bottom),
    // resting at the cell; false for a cell that is not there. A food on another cell leaves it
    // first. On a full stack the bottom food is passed to the tray first.
    bool AddFood(int cellIndex, const engine::Ref<engine::GameObject>& food);
    // The number of cells whose stack is not empty.
    int GridCellsWithFoodCount() const;
    // The stack of the non-empty cell nearest the position (a later cell only when strictly
    // nearer), bottom first; the cell emptied when `clearStack`. None when no cell holds food.
    std::optional<Stack> GetClosestFoodsFromFirstAvailableStack(const engine::Vector3& position, bool clearStack);
    // Takes over the stacks of the cells of `from` at the same index (emptying them); a moved
    // stack's bottom food comes under this grid's transform.
    void TransferFoodFromGrid(FoodGrid& from);
    // Destroys this component.
    void DestroyGrid();
    void Awake() override;

    void RefreshWorldPositions();

private:
    engine::Ref<engine::Transform> GridTransform();
    void PushBottomToTray(Cell& cell);
    bool Put(int cellIndex, const engine::Ref<engine::GameObject>& food, bool pushWhenFull);
};

} // namespace Maroki
