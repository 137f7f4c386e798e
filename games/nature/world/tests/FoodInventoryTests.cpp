// The carried food on a real component: counts start at StartFoodCount, picking adds, the food tool
// takes until none is left, and a kind that is not one counts nothing.
#include "games/nature/world/FoodInventoryController.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Feldra::FoodCategory;
using Feldra::Runtime::Nature::FoodInventoryController;

class FoodInventory : public engine::testing::EngineFixture {};

TEST_F(FoodInventory, CountsStartFullAndRemovingStopsAtNone) {
    auto go = engine::GameObject::Create("Inventory");
    auto inventory = go->AddComponent<FoodInventoryController>();
    ASSERT_EQ(FoodInventoryController::Instance(), inventory.get());
    for (int kind = 0; kind < Feldra::kFoodCategoryCount; ++kind)
        EXPECT_EQ(inventory->Count(static_cast<FoodCategory>(kind)), 3);
    inventory->Add(FoodCategory::Acorn);
    EXPECT_EQ(inventory->Count(FoodCategory::Acorn), 4);
    const bool taken[] = {true, true, true, false, false};
    for (bool expected : taken) EXPECT_EQ(inventory->Remove(FoodCategory::Fish), expected);
    EXPECT_EQ(inventory->Count(FoodCategory::Fish), 0);
    EXPECT_EQ(inventory->Count(static_cast<FoodCategory>(9)), 0);
    EXPECT_FALSE(inventory->Remove(static_cast<FoodCategory>(-2)));
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(FoodInventoryController::Instance(), nullptr);
}

} // namespace
