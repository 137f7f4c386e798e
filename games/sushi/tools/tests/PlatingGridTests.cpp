// The plate's food grid on real objects: stacks build bottom first with each food hanging below the
// one under it, the nearest non-empty cell gives its stack (an equally near later cell does not
// win), a new grid takes over the old one's stacks, the cell a plated food was seated in answers
// where it is for as long as its stack holds it, and the landing bounce's strength is clamped.
#include "games/sushi/tools/PlatingGrid.h"

#include "games/sushi/food/PlatingFood.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Maroki {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

class PlatingGridTest : public engine::testing::EngineFixture {
protected:
    Ref<FoodGrid> MakeGrid(Vector3 at) {
        auto go = GameObject::Create("Plate");
        go->transform()->SetPosition(at);
        auto grid = go->AddComponent<FoodGrid>();
        grid->Build(3, 2, 1.0f); // cells at x -1, 0, 1 and z -0.5, 0.5
        return grid;
    }
    static Ref<GameObject> Food(const char* name) { return GameObject::Create(name); }
};

TEST_F(PlatingGridTest, StacksHangBottomFirstAndTheNearestCellGivesItsStackOnce) {
    auto grid = MakeGrid({10, 0, 0});
    ASSERT_EQ(grid->cells.size(), 6u);
    EXPECT_EQ(grid->GridCellsWithFoodCount(), 0);
    EXPECT_FALSE(grid->GetClosestFoodsFromFirstAvailableStack({10, 0, 0}, true)) << "no food: none";
    auto a = Food("a"), b = Food("b"), c = Food("c");
    ASSERT_TRUE(grid->AddFood(0, a));
    ASSERT_TRUE(grid->AddFood(0, b));
    ASSERT_TRUE(grid->AddFood(2, c));
    EXPECT_FALSE(grid->AddFood(6, Food("outside"))) << "no such cell";
    EXPECT_FALSE(grid->AddFood(-1, Food("outside")));
    EXPECT_EQ(b->transform()->parent(), a->transform()) << "the food above hangs below the one under it";
    EXPECT_EQ(a->transform()->parent(), grid->transform());
    EXPECT_GT(b->transform()->position().y, a->transform()->position().y);
    EXPECT_EQ(grid->GridCellsWithFoodCount(), 2);
    EXPECT_EQ(grid->ClosestCell({11.2f, 0, -0.4f}), 2);

    struct Case {
        const char* what;
        Vector3 from;
        bool clear;
        std::vector<Ref<GameObject>> want;
    };
    // Cells 0 (x 9) and 2 (x 11) are equally near x 10: the earlier one wins.
    const Case cases[] = {
        {"a tie: the earlier cell, kept", {10, 0, -0.5f}, false, {a, b}},
        {"nearer the right cell", {10.8f, 0, 0}, true, {c}},
        {"the right cell was emptied", {10.8f, 0, 0}, true, {a, b}},
    };
    for (const Case& k : cases) {
        auto got = grid->GetClosestFoodsFromFirstAvailableStack(k.from, k.clear);
        ASSERT_TRUE(got) << k.what;
        EXPECT_EQ(*got, k.want) << k.what;
    }
    EXPECT_EQ(grid->GridCellsWithFoodCount(), 0);
}

TEST_F(PlatingGridTest, APlatedFoodsSeatedCellAnswersOnlyWhileItsStackHoldsIt) {
    auto grid = MakeGrid({0, 0, 0});
    auto other = MakeGrid({5, 0, 0});
    std::vector<Ref<PlatingFood>> foods;
    for (const char* name : {"a", "b", "c"}) foods.push_back(Food(name)->AddComponent<PlatingFood>());
    ASSERT_TRUE(grid->AddFood(4, foods[0]->gameObject()));
    ASSERT_TRUE(grid->AddFood(4, foods[1]->gameObject()));
    ASSERT_TRUE(grid->AddFood(1, foods[2]->gameObject()));
    EXPECT_EQ(foods[0]->gridCell, 4) << "kept as the grid seats it";
    EXPECT_EQ(foods[2]->gridCell, 1);
    // Each step changes the stacks; the answer from the kept cell always matches a walk of every cell.
    struct Step {
        const char* what;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"seated", [] {}},
        {"a stack moved to another cell by hand (no seat)",
         [&] {
             grid->cells[2].stack = std::move(grid->cells[4].stack);
             grid->cells[4].stack.clear();
         }},
        {"the top food lifted", [&] { grid->LiftFood(foods[1]->gameObject()); }},
        {"the stacks taken over by another grid", [&] { other->TransferFoodFromGrid(*grid); }},
        {"put back on the first grid", [&] { grid->AddFood(5, foods[1]->gameObject()); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        for (const auto& f : foods)
            for (const auto* g : {grid.get(), other.get()})
                EXPECT_EQ(g->CellOf(*f), g->CellOf(f->gameObject().get())) << f->gameObject()->name();
    }
    EXPECT_EQ(grid->CellOf(*foods[1]), 5);
    EXPECT_EQ(other->CellOf(*foods[0]), 2);
    EXPECT_EQ(grid->CellOf(*foods[0]), -1) << "on the other grid now";
}

TEST_F(PlatingGridTest, ANewGridTakesTheOldGridsStacksCellByCell) {
    auto old = MakeGrid({0, 0, 0});
    auto fresh = MakeGrid({5, 0, 0});
    auto a = Food("a"), b = Food("b");
    old->AddFood(1, a);
    old->AddFood(1, b);
    fresh->TransferFoodFromGrid(*old);
    EXPECT_EQ(old->GridCellsWithFoodCount(), 0);
    ASSERT_EQ(fresh->cells.size(), 6u);
    EXPECT_EQ(fresh->cells[1].stack, (std::vector<Ref<GameObject>>{a, b}));
    EXPECT_EQ(a->transform()->parent(), fresh->transform()) << "the bottom food under the new grid";
    EXPECT_EQ(b->transform()->parent(), a->transform());
}

TEST_F(PlatingGridTest, TheBounceIsDensityTimesOneLessTheClampedSize) {
    struct Case {
        float density, size, want;
    };
    for (const Case& c :
         {Case{0.4f, 0.1f, 0.36f}, Case{2.0f, 0.0f, 0.49f}, Case{-1.0f, 0.1f, 0.0f}, Case{0.5f, 3.0f, 0.425f}})
        EXPECT_NEAR(PlatingFood::BounceStrength(c.density, c.size), c.want, 1e-5f) << c.density << " " << c.size;
}

} // namespace
} // namespace Maroki
