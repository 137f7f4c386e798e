// Registers the food model's content types.
#include "games/cooking/food/RegisterFoodModel.h"

#include "games/cooking/food/CharacterFoodEvaluation.h"
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodDrag.h"
#include "games/cooking/food/FoodGameObject.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Brasko {

// Makes the food model's types known to the engine's registry by name. The blueprint and
// taste-table registrations are called on each run, while the component types sit behind a
// function-local static, whose initialiser C++ runs once even when threads race, so repeated calls
// do not register them again.
void RegisterFoodModel() {
    RegisterFoodBlueprint();
    RegisterCharacterFoodEvaluation();
    static const bool once = [] {
        engine::TypeRegistry::Register<FoodController>("Brasko.FoodController");
        engine::TypeRegistry::Register<FoodGameObject>("Brasko.FoodGameObject");
        engine::TypeRegistry::Register<FoodBody>("Brasko.FoodBody");
        engine::TypeRegistry::Register<FoodShape>("Brasko.FoodShape");
        engine::TypeRegistry::Register<FoodShadow>("Brasko.FoodShadow");
        engine::TypeRegistry::Register<FoodDrag>("Brasko.FoodDrag");
        return true;
    }();
    (void)once;
}

} // namespace Brasko
