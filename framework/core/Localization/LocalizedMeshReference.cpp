// LocalizedMeshReference: registered so content can name it by its type.
#include "framework/core/Localization/LocalizedMeshReference.h"

namespace VumoLocalization {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterLocalizedMeshReference() { engine::TypeRegistry::Register<LocalizedMeshReference>(); }

} // namespace VumoLocalization
