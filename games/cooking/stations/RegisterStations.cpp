// Registers the deep fryer's, the oven's and the juicer's component types.
#include "games/cooking/stations/RegisterStations.h"

#include "games/cooking/stations/DeepFryer.h"
#include "games/cooking/stations/Juicer.h"
#include "games/cooking/stations/Oven.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Brasko {

// Ties fourteen component classes to the text names they are looked up by, so that scene data can
// name a type. The work sits in the initialiser of a local static, which C++ runs once even when
// several threads arrive together; later calls find it done and return.
void RegisterStations() {
    static const bool once = [] {
        engine::TypeRegistry::Register<DeepFryerController>("Brasko.DeepFryerController");
        engine::TypeRegistry::Register<DeepFryerBasket>("Brasko.DeepFryerBasket");
        engine::TypeRegistry::Register<DeepFryingFood>("Brasko.DeepFryingFood");
        engine::TypeRegistry::Register<DeepFryerHeater>("Brasko.DeepFryerHeater");
        engine::TypeRegistry::Register<DeepFryerMeter>("Brasko.DeepFryerMeter");
        engine::TypeRegistry::Register<FryerOil>("Brasko.FryerOil");
        engine::TypeRegistry::Register<OvenController>("Brasko.OvenController");
        engine::TypeRegistry::Register<EggClock>("Brasko.EggClock");
        engine::TypeRegistry::Register<OvenFood>("Brasko.OvenFood");
        engine::TypeRegistry::Register<JuicerController>("Brasko.JuicerController");
        engine::TypeRegistry::Register<LiquidStream>("Brasko.LiquidStream");
        engine::TypeRegistry::Register<JuicerSplash>("Brasko.JuicerSplash");
        engine::TypeRegistry::Register<JuicerDrink>("Brasko.JuicerDrink");
        // The string is the key and has to match the spelling used in saved scenes letter for
        // letter. Renaming the class is harmless as long as this text stays the same.
        engine::TypeRegistry::Register<FoodScaner>("Brasko.FoodScaner");
        return true;
    }();
    (void)once;
}

} // namespace Brasko
