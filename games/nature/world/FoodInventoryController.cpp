// The carried food's counts.
#include "games/nature/world/FoodInventoryController.h"

#include "games/nature/world/internal/InstanceSlot.h"

namespace Feldra::Runtime::Nature {

namespace {
using FoodSlot = internal::InstanceSlot<FoodInventoryController>;
} // namespace

FoodInventoryController* FoodInventoryController::Instance() { return FoodSlot::Get(); }

FoodInventoryController::~FoodInventoryController() { FoodSlot::Withdraw(this); }

void FoodInventoryController::Awake() { foodLoot.assign(kFoodCategoryCount, StartFoodCount); }

void FoodInventoryController::OnEnable() { FoodSlot::Publish(this); }

void FoodInventoryController::OnDisable() { FoodSlot::Withdraw(this); }

int* FoodInventoryController::Slot(FoodCategory food) {
    const int i = EnumToInt(food);
    return i >= 0 && i < static_cast<int>(foodLoot.size()) ? &foodLoot[i] : nullptr;
}

void FoodInventoryController::Add(FoodCategory food) {
    if (int* count = Slot(food)) ++*count;
}

bool FoodInventoryController::Remove(FoodCategory food) {
    int* count = Slot(food);
    if (!count || *count <= 0) return false;
    --*count;
    return true;
}

int FoodInventoryController::Count(FoodCategory food) const {
    const int i = EnumToInt(food);
    return i >= 0 && i < static_cast<int>(foodLoot.size()) ? foodLoot[i] : 0;
}

} // namespace Feldra::Runtime::Nature
