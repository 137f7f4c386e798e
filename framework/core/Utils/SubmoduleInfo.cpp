// VumoUtils::SubmoduleInfo: registered so the submodule map can name it.
#include "framework/core/Utils/SubmoduleInfo.h"

#include "engine/core/TypeOf.h"

namespace VumoUtils {
namespace {
const bool kRegistered = (engine::TypeRegistry::Register<SubmoduleInfo>(), true);
} // namespace
} // namespace VumoUtils
