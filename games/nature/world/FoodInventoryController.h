// The food the child carries, one count per food kind: picked food adds one, the food tool takes
// one. Every count starts at StartFoodCount when the component wakes.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/base/NatureEnums.h"

#include "engine/core/Component.h"

#include <vector>

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API FoodInventoryController : public engine::Component {
public:
    // The enabled inventory, or null.
    static FoodInventoryController* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~FoodInventoryController() override;

    void Add(FoodCategory food);
    // One taken when there is one; false (and the count kept at 0) when there is none.
    bool Remove(FoodCategory food);
    // The stock of a kind; 0 for a kind that is not one.
    int Count(FoodCategory food) const;
    static int EnumToInt(FoodCategory food) { return static_cast<int>(food); }

    int StartFoodCount = 3;
    FoodCategory SelectedFood = FoodCategory::Mushroom;

private:
    int* Slot(FoodCategory food);
    std::vector<int> foodLoot;
};

} // namespace Feldra::Runtime::Nature
