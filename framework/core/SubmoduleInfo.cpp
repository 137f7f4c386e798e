// VumoCore::SubmoduleInfo: registered so the submodule map can resolve its type name.
#include "framework/core/SubmoduleInfo.h"

#include "engine/core/TypeOf.h"

namespace VumoCore {
SubmoduleInfo::~SubmoduleInfo() = default;

namespace {
const bool kRegistered = (engine::TypeRegistry::Register<SubmoduleInfo>(), true);
} // namespace
} // namespace VumoCore
