// The carried food's counts.
#include "games/nature/world/FoodInventoryController.h"

#include "games/nature/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Feldra::Runtime::Nature {

namespace {

// Keeps a count for each food kind and gives other code the enabled inventory through one shared
// slot. OnEnable claims the slot, replacing whichever inventory held it; OnDisable and the
// destructor give it up. The counts need Awake first: until then the list is empty, so Add does
// nothing, Remove returns false and Count returns 0.
FoodInventoryController*& FoodInventorySlot() {
    static FoodInventoryController* slot = nullptr;
    return slot;
}

const bool kFoodInventorySlotReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "world: the food inventory",
                                   [] { FoodInventorySlot() = nullptr; });

} // namespace

FoodInventoryController* FoodInventoryController::Instance() { return FoodInventorySlot(); }

FoodInventoryController::~FoodInventoryController() {
    if (FoodInventorySlot() == this) FoodInventorySlot() = nullptr;
}

void FoodInventoryController::Awake() { foodLoot.assign(kFoodCategoryCount, StartFoodCount); }

void FoodInventoryController::OnEnable() { FoodInventorySlot() = this; }

// The slot is cleared just when it holds this inventory, so one enabled later isn't dropped when
// an earlier one goes away.
void FoodInventoryController::OnDisable() {
    if (FoodInventorySlot() == this) FoodInventorySlot() = nullptr;
}

// The pointer leads into the vector, so it must not be kept across an Awake, which reassigns the
// list.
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
