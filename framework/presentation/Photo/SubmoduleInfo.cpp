// VumoPhoto::SubmoduleInfo, registered so the submodule map can name it.
#include "framework/presentation/Photo/SubmoduleInfo.h"

#include "engine/core/TypeOf.h"

namespace VumoPhoto {

// Called by RegisterFrameworkPresentation() (framework/presentation/RegisterFrameworkPresentation.cpp).
void RegisterSubmoduleInfo() { engine::TypeRegistry::Register<SubmoduleInfo>(); }

} // namespace VumoPhoto
