// The food floor's type registrations.
#include "games/sushi/food/RegisterFood.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodBoxManager.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/Fridge.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/food/TrayAudio.h"
#include "games/sushi/food/TrayPlates.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Maroki {

// Hands the food floor's types to the engine's TypeRegistry, one Register call per type, with the
// type as template argument and no object made here. Nothing in this file runs by itself: the
// types become known through it only once this function is called, so the call has to come before
// anything that looks them up in the registry. It returns nothing and looks at no result. A
// further type needs its own line here and its header included above.
void RegisterFood() {
    engine::TypeRegistry::Register<Food>();
    engine::TypeRegistry::Register<TrayFood>();
    engine::TypeRegistry::Register<FoodManager>();
    engine::TypeRegistry::Register<FoodDraggerController>();
    engine::TypeRegistry::Register<TrayManager>();
    engine::TypeRegistry::Register<Fridge>();
    engine::TypeRegistry::Register<FridgeRow>();
    engine::TypeRegistry::Register<FridgeCompartment>();
    engine::TypeRegistry::Register<FoodBox>();
    engine::TypeRegistry::Register<FoodLoader>();
    engine::TypeRegistry::Register<FoodBoxManager>();
    engine::TypeRegistry::Register<VeganModeMeshFilter>();
    engine::TypeRegistry::Register<VeganModeTransformFilter>();
    engine::TypeRegistry::Register<ShadowManager>();
    engine::TypeRegistry::Register<FoodAudioController>();
    engine::TypeRegistry::Register<TrayAudioController>();
    engine::TypeRegistry::Register<TrayButton>();
    engine::TypeRegistry::Register<FryingPan>();
    engine::TypeRegistry::Register<TrayPlate>();
    engine::TypeRegistry::Register<TemporalTrayPlate>();
}

} // namespace Maroki
