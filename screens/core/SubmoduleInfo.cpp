// VumoStore::SubmoduleInfo: registered so the submodule map can name it.
#include "screens/core/SubmoduleInfo.h"

#include "engine/core/TypeOf.h"

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterSubmoduleInfo() { engine::TypeRegistry::Register<SubmoduleInfo>(); }

} // namespace VumoStore
