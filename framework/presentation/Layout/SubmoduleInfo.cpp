// VumoLayout::SubmoduleInfo, registered so the submodule map can name it.
#include "framework/presentation/Layout/SubmoduleInfo.h"

#include "engine/core/TypeOf.h"

namespace VumoLayout {
namespace {
const bool kRegistered = (engine::TypeRegistry::Register<SubmoduleInfo>(), true);
} // namespace
} // namespace VumoLayout
