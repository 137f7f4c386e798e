// VumoLocalization::SubmoduleInfo: registered so the submodule map can name it.
#include "framework/core/Localization/SubmoduleInfo.h"

#include "engine/core/TypeOf.h"

namespace VumoLocalization {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterSubmoduleInfo() { engine::TypeRegistry::Register<SubmoduleInfo>(); }

} // namespace VumoLocalization
