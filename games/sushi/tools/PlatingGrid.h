// The plate's food grid and the foods on it.
//
// FoodGrid: the cells of a plate (a few columns by a few rows under its grid transform), each with
// a stack of foods, bottom first; each food above the bottom one hangs below the one under it in
// the transform tree, so moving the bottom food moves the stack. The counter takes the stacks off
// the grid (the nearest first) as the customer eats; a new plate's grid takes the stacks of the old.
//
// The foods on it are plating foods (food/PlatingFood.h).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/food/PlatingFood.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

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

    FoodGrid() = default;
    FoodGrid(const FoodGrid& o) : engine::Component(o), gridTransform(o.gridTransform), cells(o.cells) {}

    engine::Ref<engine::Transform> gridTransform;
    std::vector<Cell> cells;

    // Columns by rows of cells `spacing` apart, centred on the grid's transform (its own object's
    // when none is set); a count below 1 makes one.
    void Build(int columns, int rows, float spacing);
    // The cell nearest a world position, or -1 without cells.
    int ClosestCell(const engine::Vector3& position);
    // Puts the food on top of the cell's stack (under the food below, or the grid at the bottom),
    // resting at the cell; false for a cell that is not there.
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

private:
    engine::Ref<engine::Transform> GridTransform();
    void RefreshWorldPositions();
};

} // namespace Maroki
