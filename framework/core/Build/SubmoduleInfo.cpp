// VumoBuild::SubmoduleInfo: registered so the submodule map can resolve its type name.
#include "framework/core/Build/SubmoduleInfo.h"

#include "engine/core/TypeOf.h"

namespace VumoBuild {
SubmoduleInfo::~SubmoduleInfo() = default;

namespace {
const bool kRegistered = (engine::TypeRegistry::Register<SubmoduleInfo>(), true);
} // namespace
} // namespace VumoBuild
