// LocalizedPrefabReference: registered so content can name it by its type.
#include "framework/core/Localization/LocalizedPrefabReference.h"

namespace VumoLocalization {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterLocalizedPrefabReference() { engine::TypeRegistry::Register<LocalizedPrefabReference>(); }

} // namespace VumoLocalization
