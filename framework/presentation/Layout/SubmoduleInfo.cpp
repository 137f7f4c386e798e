// VumoLayout::SubmoduleInfo, registered so the submodule map can name it.
#include "framework/presentation/Layout/SubmoduleInfo.h"

#include "engine/core/TypeOf.h"

namespace VumoLayout {

// Called by RegisterFrameworkPresentation() (framework/presentation/RegisterFrameworkPresentation.cpp).
void RegisterSubmoduleInfo() { engine::TypeRegistry::Register<SubmoduleInfo>(); }

} // namespace VumoLayout
