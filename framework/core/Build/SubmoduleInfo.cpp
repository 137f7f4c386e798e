// VumoBuild::SubmoduleInfo: registered so the submodule map can resolve its type name.
#include "framework/core/Build/SubmoduleInfo.h"

#include "engine/core/TypeOf.h"

namespace VumoBuild {
SubmoduleInfo::~SubmoduleInfo() = default;

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterSubmoduleInfo() { engine::TypeRegistry::Register<SubmoduleInfo>(); }

} // namespace VumoBuild
