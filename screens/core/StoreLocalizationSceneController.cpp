// StoreLocalizationSceneController, registered so scenes can name it.
#include "screens/core/StoreLocalizationSceneController.h"

#include "engine/core/TypeOf.h"

namespace VumoStore {
namespace {
const bool kRegistered = (engine::TypeRegistry::Register<StoreLocalizationSceneController>(), true);
} // namespace
} // namespace VumoStore
