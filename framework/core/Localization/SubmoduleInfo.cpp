// VumoLocalization::SubmoduleInfo: registered so the submodule map can name it.
#include "framework/core/Localization/SubmoduleInfo.h"

#include "engine/core/TypeOf.h"

namespace VumoLocalization {
namespace {
const bool kRegistered = (engine::TypeRegistry::Register<SubmoduleInfo>(), true);
} // namespace
} // namespace VumoLocalization
