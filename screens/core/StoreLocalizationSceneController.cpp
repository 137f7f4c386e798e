// StoreLocalizationSceneController, registered so scenes can name it.
#include "screens/core/StoreLocalizationSceneController.h"

#include "engine/core/TypeOf.h"

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterStoreLocalizationSceneController() { engine::TypeRegistry::Register<StoreLocalizationSceneController>(); }

} // namespace VumoStore
