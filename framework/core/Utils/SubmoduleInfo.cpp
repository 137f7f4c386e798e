// VumoUtils::SubmoduleInfo: registered so the submodule map can name it.
#include "framework/core/Utils/SubmoduleInfo.h"

#include "engine/core/TypeOf.h"

namespace VumoUtils {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterSubmoduleInfo() { engine::TypeRegistry::Register<SubmoduleInfo>(); }

} // namespace VumoUtils
