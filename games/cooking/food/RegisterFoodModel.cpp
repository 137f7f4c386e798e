// Registers the food model's content types.
#include "games/cooking/food/RegisterFoodModel.h"

#include "games/cooking/food/CharacterFoodEvaluation.h"
#include "games/cooking/food/FoodBlueprint.h"

namespace Brasko {

void RegisterFoodModel() {
    RegisterFoodBlueprint();
    RegisterCharacterFoodEvaluation();
}

} // namespace Brasko
